/*
 * Shows goods on cards, with picture and price set by the base class and the caption by the
 * derived ones. The constructors build the nodes once and `fill` only rewrites them, so a card can
 * be reused for other goods. A click passes on the id from the latest `fill`.
 */
#include "shop/mall/GoodsCards.h"

#include "http/records/Configuration.h"
#include "shop/Showcase.h"

namespace {

constexpr auto captionFont = "fonts/lab_ziti_lanse.fnt";

/// In its largest whole unit; nothing below a minute.
std::string validityText(int seconds) {
    // Tried from the largest unit down, dropping the remainder: 90000 seconds give 1 day, 7199
    // give 1 hour.
    for (const auto& [unit, key] : {std::pair{86400, "day"}, {3600, "hour"}, {60, "minute"}}) {
        if (seconds >= unit) return std::to_string(seconds / unit) + text(key);
    }
    return {};
}

}  // namespace

GoodsCard::GoodsCard(Buy buy)
    : ShelfCard(size),
      caption_(addLine(ui::bitmapLabel(captionFont, ""), captionY)),
      showcase_(card()->add(Showcase::create("bg_13.png", "bg_12_guang.png", 170), {.at = {card()->width() / 2, 200}})),
      price_(addLine(ui::bitmapLabel("fonts/lab_ziti_gold.fnt", ""), 50)) {
    card()->onClick([this, buy = std::move(buy)] { buy(goodsId_); });
}

void GoodsCard::fill(const Goods& goods) {
    constexpr double fenPerYuan = 100;
    goodsId_ = goods.num;
    showcase_->show(goods.pic);
    // The price is held in hundredths: 1250 shows as 12.5, and 600 as 6, because `%g` drops
    // trailing zeros.
    price_->setText(formatted("%s%g", text("remingbi"), goods.yuan / fenPerYuan));
}

void CoinCard::fill(const Goods& goods) {
    GoodsCard::fill(goods);
    caption_->setText(std::to_string(goods.coin) + text("fishcion_wan"));
}

PropCard::PropCard(Buy buy)
    : GoodsCard(std::move(buy)),
      validity_(card()->add(ui::bitmapLabel(captionFont, ""), {.at = {190, captionY}, .anchor = Anchor::right})) {
    caption_->place({.at = {30, captionY}, .anchor = Anchor::left});
}

void PropCard::fill(const Goods& goods) {
    GoodsCard::fill(goods);
    validity_->setText(validityText(goods.validTime));
    caption_->setText(goods.min);
    // Needs the new validity text in place, since the caption gets the room up to it: if that
    // starts at 150, 150 - 30 - 6 = 114.
    ui::fitToFrame(caption_, {validity_->boundingBox().left() - caption_->x() - 6, 0});
}
