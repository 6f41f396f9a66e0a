// The page on which tickets become real gifts. The lobby opens it once the stock has been loaded, and owns it.
#pragma once

#include "shop/ShelfPage.h"

class CounterBox;

class GiftExchange : public ShelfPage {
public:
    static GiftExchange* create() { return make<GiftExchange>(); }
    GiftExchange();
    bool init() override;

    /// After an exchange: shows that gift's stock and the player's tickets anew.
    void setInventroyTextById(int giftId);

    int numberOfCells(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;

private:
    void addBottomBar();
    /// The disclaimer.
    void Notice_CallBack();
    /// The ticket counter.
    void onButtonTickerClicked();

    TableView* table_ = nullptr;
    CounterBox* tickets_ = nullptr;
};
