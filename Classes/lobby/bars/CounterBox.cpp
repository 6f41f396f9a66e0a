/*
 * Draws one amount, right-aligned so that longer numbers grow towards the icon. `init` creates the
 * label before placing and filling it; `onClick` later moves the label's right end to make room
 * for a mark, and `refresh` replaces only the text.
 */
#include "lobby/bars/CounterBox.h"

#include "common/CommonGlobal.h"

CounterBox::CounterBox(Currency currency, float width) : currency_(currency) {
    // The size is set here because `init` places everything by it.
    Node::setContentSize({width, 34});
    Node::setAnchorPoint(Anchor::centre);
}

bool CounterBox::init() {
    add(ui::panel("kuang_01.png", contentSize()), {.at = centre()});
    add(Sprite::create(currency_ == Currency::gold ? "ico_gold_yubi.png" : "jiangjuan_02.png"),
        {.at = contentSize().at(Anchor::left)});
    amount_ = add(ui::bitmapLabel("fonts/shuzi.fnt", ""), {.anchor = Anchor::right});
    endAmountAt(width() - 8);
    refresh();
    return true;
}

void CounterBox::onClick(ControlHandler handler) {
    auto* mark = add(Sprite::create(currency_ == Currency::gold ? "ticket_jia.png" : "ticket_help.png"),
                     {.at = {width() - 1, height() / 2}, .anchor = Anchor::right});
    mark->setScale({1, 1.2});
    endAmountAt(width() - mark->width() - 6);

    // Larger than the box, which is thin for a finger.
    auto* target = ZuGameButton::create("transparent.png", {1.1 * width(), 1.5 * height()});
    add(target, {.at = centre()})->onClick(std::move(handler));
}

// Keeps the digits clear of the icon: in a plain box 210 wide they end at 202 and may take up 176.
void CounterBox::endAmountAt(float right) {
    constexpr float iconReach = 26;
    amount_->setPosition({right, height() / 2});
    amount_->shrinkToFit(right - iconReach);
}

void CounterBox::refresh() {
    const LoginProt& player = CommonGlobal::getInstance()->getLoginProt();
    amount_->setText(std::to_string(currency_ == Currency::gold ? player.coin : player.ticket));
}
