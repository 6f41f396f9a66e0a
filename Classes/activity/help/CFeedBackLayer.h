// The feedback form: a topic and a text for the web server. The help menu opens it. It closes on sending, and the
// server's answer comes as a message of its own.
#pragma once

#include "engine/widget/EditBox.h"
#include "ui/dialogs/CUiBaseDialog.h"

class SideTabs;

class CFeedBackLayer : public CUiBaseDialog, public EditBoxDelegate {
public:
    static CFeedBackLayer* create() { return make<CFeedBackLayer>(); }
    CFeedBackLayer() : CUiBaseDialog({710, 525}, "fankui_biaoti.png") {}

private:
    void initUI() override;
    void addWritingArea();
    /// The text entered so far, or else the hint.
    void showContent();

    void rechargeTypeBtnClick(int tab);
    void btnClick() { editBox_->beginEditing(); }
    void onReturn(EditBox*) override { showContent(); }
    void obButtonSubmitClicked();

    SideTabs* topics_ = nullptr;
    /// The server numbers the topics from 1.
    int feedbackType_ = 1;
    Button* writingArea_ = nullptr;
    Label* content_ = nullptr;
    /// Never seen, since it has room for one line only. It keeps the text.
    EditBox* editBox_ = nullptr;
};
