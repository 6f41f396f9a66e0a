#include "lobby/login/SelectLoginLayer.h"

#include "lobby/login/LoginAndRegistScene.h"

bool SelectLoginLayer::init() {
    Picture* channelCaption = Pictures::get().load("btn_zhanghaodenglu_360.png");
    auto* caption = channelCaption ? Sprite::create(channelCaption) : Sprite::create("btn_zhanghaodenglu.png");
    add(ui::button("btn_huang.png", caption, {this, &SelectLoginLayer::onButtonClick}),
        {.at = centre() - Vec2{0, 170}});
    return true;
}

void SelectLoginLayer::onButtonClick() {
    logLine("%s", "--------------------QIHUSDK Login Game-------------");
    scene()->QiHuLogin();
}
