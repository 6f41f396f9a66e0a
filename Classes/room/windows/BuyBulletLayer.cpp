#include "room/windows/BuyBulletLayer.h"

#include "ui/Ui.h"

bool BuyBulletLayer::init() {
    initBuyWindow();
    return true;
}

void BuyBulletLayer::initBuyWindow() {
    auto* frame = add(Sprite::create("bg_07.png"), {.at = ui::windowCentre()});
    ui::addCloseButton(frame, {this, &BuyBulletLayer::closeBtnReact}, 0);
}
