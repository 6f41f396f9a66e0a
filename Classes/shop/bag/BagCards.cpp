/*
 * Builds the cards of the bag and the parts they share with its dialogs. A card's children are
 * made once in the constructor; fill() then puts an item's data into them, and setSelected()
 * changes the background and the sell button. Since fill() leaves the selection as it was, whoever
 * reuses a card has to call both.
 */
#include "shop/bag/BagCards.h"

#include "Utils/Formatting.h"

namespace {

constexpr Size cardSize{230, 480};
constexpr float middle = cardSize.width / 2;
constexpr Vec2 showcaseCentre{middle, 368};

// localTime may give no date, and the text is then empty. The C calendar counts years from 1900
// and months from 0, so 124 and 0 become 2024 and 01.
std::string dateText(std::int64_t seconds) {
    const auto date = localTime(seconds);
    return date ? formatted("%d年%02d月%02d日", date->tm_year + 1900, date->tm_mon + 1, date->tm_mday) : "";
}

}  // namespace

Showcase* itemShowcase() {
    return Showcase::create("bg_10.png", "bg_10_guang.png", 175);
}

ZuGameButton* wideGreenButton(std::string_view captionPicture, ControlHandler onClick) {
    auto* button = ui::button("btn_lingqu_lv.png", captionPicture, std::move(onClick));
    button->setContentSize({button->width() + 50, button->height()});
    return button;
}

ItemCard::ItemCard(Handler onSell, Handler onUse) : ShelfCard(bagCellSize, cardSize) {
    // The usual swelling would push so tall a card out of its table.
    card()->setZoomOnTouch(false);
    showcase_ = card()->add(itemShowcase(), {.at = showcaseCentre});
    inUseBadge_ = card()->add(Sprite::create("shiyongzhong.png"), {.at = {-10, 479}, .anchor = Anchor::topLeft});
    name_ = addLine(ui::bitmapLabel("fonts/lab_ziti_lanse.fnt", ""), 260, Fit::cut);
    // Two lines between the name and the expiry.
    description_ = card()->add(ui::paragraph("", {.size = 18, .width = 190}, 48), {.at = {middle, 220}});
    validity_ = addLine(ui::label("", 18, {65, 255, 255}), 182);
    worth_ = addLine(ui::label("", 22, ui::yellow), 155);

    // The item is read at the moment of the click, not when the button is made. A reused card
    // therefore hands over the item it shows now.
    const auto withItem = [this](Handler handler) { return [this, handler = std::move(handler)] { handler(item_); }; };
    sellButton_ =
        card()->add(ui::button("chushou.png", "chushou_01.png", withItem(std::move(onSell))), {.at = {middle, 49}});
    useButton_ = card()->add(ui::button("btn_lingqu_lv.png", withItem(std::move(onUse))), {.at = {middle, 106}});
    // Takes its measure from the sell button, which must exist by now.
    useButton_->setContentSize({sellButton_->width(), sellButton_->height() - 10});
}

// Also called for an item already on the card, after its state has changed. Every part that
// depends on the item is set anew, so nothing of a former one stays behind.
void ItemCard::fill(SkinItemDto* item) {
    item_ = item;
    showcase_->show(item->res);
    inUseBadge_->setVisible(item->inUse);
    name_->setText(item->name);
    description_->setText(item->intro);
    validity_->setText(text("limit_time", dateText(item->pastTime)));
    worth_->setText(text("sale_worth", item->sellGold));
    useButton_->setTitle(Sprite::create(item->inUse ? "zhongzhishiyong.png" : "shiyong.png"));
}

void ItemCard::setSelected(bool selected) {
    card()->setBackground(selected ? "beibao_di.png" : cardPicture);
    sellButton_->setVisible(selected);
}

EmptyBagCard::EmptyBagCard(ControlHandler onGoToShop) : ShelfCard(bagCellSize, cardSize) {
    card()->setZoomOnTouch(false);
    card()->add(ui::panel("bg_10.png", {175, 175}), {.at = showcaseCentre});
    // The question mark is a child of the silhouette and is placed in its coordinates, 8 left of
    // its centre.
    auto* silhouette = card()->add(Sprite::create("jianying.png"), {.at = showcaseCentre});
    silhouette->add(Sprite::create("wenhao.png"), {.at = silhouette->centre() - Vec2{8, 0}});
    card()->add(Sprite::create("zanwuwupin.png"), {.at = {middle, 198}});
    card()->add(wideGreenButton("qianwangshangcheng.png", std::move(onGoToShop)), {.at = {middle, 93}});
}
