// Tells the player how to get a lost password back. It sends nothing.
#pragma once

#include "ui/dialogs/CUiBaseDialog.h"

class CGetBackPwdDialog : public CUiBaseDialog {
public:
    static CGetBackPwdDialog* create() { return make<CGetBackPwdDialog>(); }
    CGetBackPwdDialog() : CUiBaseDialog({535, 350}, "zhaohuimima_biaoti.png") {}

private:
    void initUI() override {
        CUiBaseDialog::initUI();
        panel()->add(Sprite::create("zhaohuimima_zi.png"), {.at = panel()->centre() - Vec2{0, 10}});
    }
};
