#include "activity/centre/Receive.h"

#include "lobby/FishLobbyScene.h"

bool Receive::init() {
    constexpr int days = 5;
    constexpr std::string_view backing = "common_receiveBg02.png";

    auto* panel = add(ui::dialogPanel({640, 420}, "common_10.png"));
    ui::addTitle(panel, "LoginRewardTitle.png");
    ui::addCloseButton(panel, {this, &Receive::Close_CallBack});
    auto* showcase = panel->add(ui::panel(backing, {585, 130}), {.at = {320, 283}});
    showcase->add(Sprite::create("receive_gift.png"), {.at = showcase->centre()});

    for (int day = 0; day < days; ++day) {
        auto* tile = panel->add(ui::panel("bg_10.png", {113, 113}), {.at = {84 + 118 * day, 145}});
        auto* claim = tile->add(ui::button(backing, "btn_receive.png", {}), {.at = {tile->width() / 2, -30}});
        claim->setContentSize({104, 44});
    }
    return true;
}

void Receive::Close_CallBack() {
    if (auto* lobby = FishLobbyScene::getLobbyPtr()) lobby->setLobbyLayerVisible(true);
    close();
}
