/*
 * Draws one gift as picture, value and price and reports taps by index. The stock comes separately
 * through showStock, so that it can change without a new fill().
 */
#include "shop/gifts/GiftCard.h"

#include "http/records/Configuration.h"
#include "shop/Showcase.h"

namespace {

/// The server names no kind of gift: its value in yuan tells them apart.
std::string faceValueText(int yuan) {
    constexpr int shoppingCard = 500;
    // 100 gives the number with the "chongzhika" text, 500 the number with "gouwuka"; 0 and 501
    // both give the iPhone text without a number.
    if (yuan < 1 || yuan > shoppingCard) return text("iPhone");
    return std::to_string(yuan) + text(yuan == shoppingCard ? "gouwuka" : "chongzhika");
}

}  // namespace

GiftCard::GiftCard(std::function<void(int)> onChosen) : ShelfCard(size) {
    showcase_ = card()->add(Showcase::create("bg_10.png", "bg_12_guang.png", 170), {.at = {card()->width() / 2, 205}});
    showcase_->picture()->setPosition(showcase_->centre() + Vec2{0, 18});
    faceValue_ = addLine(ui::bitmapLabel("fonts/lab_zi.fnt", ""), 142);
    price_ = addLine(ui::bitmapLabel("fonts/lab_lipinduihuan_zi.fnt", ""), 88);
    stock_ = addLine(ui::label("", 18, {42, 246, 255}), 52);
    // The index is read at the tap, because a reused card changes its place.
    card()->onClick([this, onChosen = std::move(onChosen)] { onChosen(index()); });
}

void GiftCard::fill(const Gift& gift) {
    showcase_->show(gift.pic);
    faceValue_->setText(faceValueText(gift.rmb));
    price_->setText(text("need_string") + std::to_string(gift.pay) + text("ticket_numbers"));
}
