// The help menu: the way to the encyclopaedia, the recharge history, the feedback form and the contact page, which open
// above it. The lobby's top bar and the room's menu open it.
#pragma once

#include "ui/dialogs/CUiBaseDialog.h"

struct BaseHttpObject;

class CHelpLayer : public CUiBaseDialog {
public:
    static CHelpLayer* create() { return make<CHelpLayer>(); }
    CHelpLayer() : CUiBaseDialog({620, 270}, "bangzhu.png") {}

private:
    void initUI() override;
    void obButtonExitClicked() override;

    void obButtonFishTrankClicked();
    void obButtCheckOrderClicked();
    void obButtonFeedBackClicked();
    void obButtonRelationUsClicked();

    void didGetHttpData(const BaseHttpObject& reply);
    void openOrderDialog();
};
