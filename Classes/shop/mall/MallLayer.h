// The shop: packs of coins and props, for real money. It only shows the goods and starts an order; the web client
// takes the payment from there. Its scene owns it.
#pragma once

#include "http/records/Configuration.h"
#include "lobby/LobbyTags.h"
#include "shop/ShelfPage.h"
#include "ui/widgets/ZuGameTab.h"

class CounterBox;

class MallLayer : public ShelfPage, public ZuGameTabDelegate {
public:
    /// Opens the shop, unless the running scene already has one under that tag, and returns it.
    /// Outside the lobby it floats over the scene.
    static MallLayer* open(const ui::Modal& how = lobby::shop);

    static MallLayer* create() { return make<MallLayer>(); }
    MallLayer();
    bool init() override;

    /// False lets the shop float over a table, from which the ticket rooms cannot be reached.
    void setBackGroundUnVisible(bool visible);
    void SelectPropertyShop();
    void SyncWealthInfo();

    void SelectChanged(int index) override;
    int numberOfCells(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;

private:
    void addBottomBar();
    const std::vector<Goods>& goodsOn(const TableView* table) const { return table == propTable_ ? props_ : coins_; }
    /// Orders coins and props alike.
    void onButtonRechargeClicked(int goodsId);
    /// The ticket counter.
    void onButtonTickerClicked();
    /// The redeem-code button.
    void Exchange_Callback();
    void didGetHttpData(const BaseHttpObject& reply);

    std::vector<Goods> coins_;
    std::vector<Goods> props_;
    TableView* coinTable_ = nullptr;
    TableView* propTable_ = nullptr;
    ZuGameTab* tabs_ = nullptr;
    CounterBox* gold_ = nullptr;
    CounterBox* tickets_ = nullptr;
};
