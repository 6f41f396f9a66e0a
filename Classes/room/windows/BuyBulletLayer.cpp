#include "room/windows/BuyBulletLayer.h"

#include "ui/Ui.h"

bool BuyBulletLayer::init() {
    initBuyWindow();
    return true;
}

/// The shop's title over a heap of gold in its glow, waiting for the goods.
void BuyBulletLayer::initBuyWindow() {
    add(ui::dimmer(120));
    auto* frame = add(ui::dialogPanel({440, 320}));
    ui::addTitle(frame, "shangcheng.png");
    ui::addCloseButton(frame, {this, &BuyBulletLayer::closeBtnReact});
    auto* showcase = frame->add(ui::panel("bg_10.png", {380, 210}), {.at = {220, 132}});
    showcase->add(ui::turningGlow(), {.at = showcase->centre()});
    showcase->add(Sprite::create("goods_coins_3.png"), {.at = showcase->centre()});
}
