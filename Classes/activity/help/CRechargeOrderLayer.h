// The player's real-money orders, a line for each. The help menu opens it when the server has sent them.
#pragma once

#include "engine/widget/TableView.h"
#include "http/records/Orders.h"
#include "ui/CommonLayer.h"

class CRechargeOrderLayer : public CommonLayer, public TableViewDataSource {
public:
    static CRechargeOrderLayer* create() { return make<CRechargeOrderLayer>(); }
    bool init() override;

    int numberOfCells(TableView*) override { return static_cast<int>(orders_.size()); }
    Size cellSize(TableView*, int) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;

private:
    void obButtonExitClicked() { close(); }

    /// A copy, so that a later reply cannot change the list under the table.
    std::vector<_tagUserOrder> orders_ = CUserOrderPro::s_userOrderData;
};
