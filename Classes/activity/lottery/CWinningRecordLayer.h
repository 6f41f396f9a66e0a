// The player's own lottery wins, in the server's order from the top down. The lobby owns it.
#pragma once

#include "engine/widget/TableView.h"
#include "http/records/Lottery.h"
#include "ui/dialogs/CUiBaseDialog.h"

class CWinningRecordLayer : public CUiBaseDialog, public TableViewDataSource {
public:
    static CWinningRecordLayer* create() { return make<CWinningRecordLayer>(); }
    CWinningRecordLayer() : CUiBaseDialog({550, 430}, "turntable/bg_gerenjilubiaoti.png") {}

    int numberOfCells(TableView*) override { return static_cast<int>(wins_.size()); }
    Size cellSize(TableView* table, int index) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;

private:
    void initUI() override;

    std::vector<PlayerRecordData> wins_;
};
