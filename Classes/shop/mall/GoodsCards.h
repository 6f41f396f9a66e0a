// The shop's cards: a pack of coins, and a prop. Their table owns them.
#pragma once

#include "shop/ShelfPage.h"

class Showcase;
struct Goods;

class GoodsCard : public ShelfCard {
public:
    static constexpr Size size{240, 350};
    /// Gets the id of the goods on the card.
    using Buy = std::function<void(int goodsId)>;

    explicit GoodsCard(Buy buy);
    virtual void fill(const Goods& goods);

protected:
    static constexpr float captionY = 86;
    Label* caption_;

private:
    Showcase* showcase_;
    Label* price_;
    int goodsId_ = 0;
};

class CoinCard : public GoodsCard {
public:
    using GoodsCard::GoodsCard;
    void fill(const Goods& goods) override;
};

class PropCard : public GoodsCard {
public:
    explicit PropCard(Buy buy);
    void fill(const Goods& goods) override;

private:
    Label* validity_;
};
