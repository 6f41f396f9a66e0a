/*
 * Builds a dialog with a gift showcase above a row of five tiles, one for each name in the list. A
 * tile's label, picture and button are its children and are placed relative to it, so moving the
 * tile moves them too. No node is kept in a member, as nothing changes after `init`.
 */
#include "activity/centre/Receive.h"

#include <array>

#include "lobby/FishLobbyScene.h"

bool Receive::init() {
    constexpr std::array<std::string_view, 5> dayNames{"diyitian", "diertian", "disantian", "disitian", "diwutian"};
    constexpr std::string_view backing = "common_receiveBg02.png";

    add(ui::bubblingBackdrop());
    auto* panel = add(ui::dialogPanel({640, 420}, "common_10.png"));
    ui::addTitle(panel, "LoginRewardTitle.png");
    ui::addCloseButton(panel, {this, &Receive::Close_CallBack});
    auto* showcase = panel->add(ui::panel(backing, {585, 130}), {.at = {320, 283}});
    showcase->add(ui::turningGlow(), {.at = showcase->centre(), .scale = 0.75F});
    showcase->add(Sprite::create("receive_gift.png"), {.at = showcase->centre()});

    // With a pitch of 118 the tiles stand at 84, 202, 320, 438 and 556, so the third falls on the
    // middle of the 640-wide panel.
    float x = 84;
    for (const std::string_view name : dayNames) {
        auto* tile = panel->add(ui::panel("bg_10.png", {113, 113}), {.at = {x, 145}});
        tile->add(ui::bitmapLabel("fonts/lab_zi.fnt", text(name)), {.at = {tile->width() / 2, 92}});
        tile->add(Sprite::create("receive_gift.png"), {.at = {tile->width() / 2, 45}, .scale = 0.5F});
        auto* claim = tile->add(ui::button(backing, "btn_receive.png", {}), {.at = {tile->width() / 2, -30}});
        claim->setContentSize({104, 44});
        x += 118;
    }
    return true;
}

void Receive::Close_CallBack() {
    // Without a lobby there is nothing to show again, and the screen just closes.
    if (auto* lobby = FishLobbyScene::getLobbyPtr()) lobby->setLobbyLayerVisible(true);
    close();
}
