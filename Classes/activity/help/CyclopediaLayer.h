// The encyclopaedia: a tab for the fish and one for the levels. The help menu opens it.
#pragma once

#include "ui/RadioListModel.h"
#include "ui/dialogs/CUiBaseDialog.h"

class SideTabs;

class CyclopediaLayer : public CUiBaseDialog, public RadioListModel<Node*>::RadioListObserver {
public:
    static CyclopediaLayer* create() { return make<CyclopediaLayer>(); }
    CyclopediaLayer() : CUiBaseDialog({790, 535}, "lab_yuleibaike.png") { tabModel_.AddObserver(this); }

    /// 0 is the fish, 1 the levels; any other index is ignored.
    void ShowLayer(int index);

private:
    void initUI() override;
    void onButtonTickerClicked(int tab) { ShowLayer(tab); }
    void RadioSelectChanged(Node* selected, Node* previous, bool hadSelection) override;

    SideTabs* tabs_ = nullptr;
    SwitchLayer* pages_ = nullptr;
    RadioListModel<Node*> tabModel_;
};
