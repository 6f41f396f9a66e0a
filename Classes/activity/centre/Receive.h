// The five-day claim screen that `LoginReward` has replaced; its buttons claim nothing. Whoever opens it hides the
// lobby's bars and rooms, which it shows again when it closes.
#pragma once

#include "ui/Ui.h"

class Receive : public CommonLayer {
public:
    bool init() override;

private:
    void Close_CallBack();
};
