// Greets a player in a VIP room with the invitation to the VIP players' group. The room scene owns it.
#pragma once

#include "ui/Ui.h"

class CVipTipsLayer : public CommonLayer {
public:
    static CVipTipsLayer* create() { return make<CVipTipsLayer>(); }
    bool init() override;

private:
    void onButtonJoinUsClicked();
    void Close_CallBack() { close(); }
};
