// One gift of the gift exchange: what it is worth, what it costs and how many are left today. Its table owns it.
#pragma once

#include "shop/ShelfPage.h"

class Showcase;
struct Gift;

class GiftCard : public ShelfCard {
public:
    static constexpr Size size{245, 350};

    /// The handler gets the card's index.
    explicit GiftCard(std::function<void(int)> onChosen);
    void fill(const Gift& gift);
    void showStock(int left) { stock_->setText(text("today_inventory", left)); }

private:
    Showcase* showcase_;
    Label* faceValue_;
    Label* price_;
    Label* stock_;
};
