// The "contact us" page. The help menu and the login scene open it.
#pragma once

#include "ui/dialogs/CUiBaseDialog.h"

class CRelationUsLayer : public CUiBaseDialog {
public:
    static CRelationUsLayer* create() { return make<CRelationUsLayer>(); }
    CRelationUsLayer() : CUiBaseDialog({535, 350}, "lianxiwomen_biaoti.png") {}

private:
    void initUI() override {
        CUiBaseDialog::initUI();
        panel()->add(Sprite::create("lianxiwomen_zi.png"), {.at = centre() - Vec2{0, 10}});
    }
};
