// The lobby's VIP window: the player's level, the way to the next, and a page of privileges for each level.
#pragma once

#include "ui/Ui.h"

class CVipPrivilegeLayer : public CommonLayer {
public:
    static CVipPrivilegeLayer* create() { return make<CVipPrivilegeLayer>(); }
    bool init() override;

private:
    void addStanding(Node* panel);
    void initPageView(Node* panel);
    void mall_CallBack();
    void close_CallBack() { close(); }
};
