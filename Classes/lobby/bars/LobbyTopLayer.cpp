/*
 * Lays out the upper buttons and turns their clicks into calls on the lobby. Settings, help and
 * VIP open their windows at once. Mail and bag send a request first, and the lobby opens the
 * window when a successful reply arrives.
 */
#include "lobby/bars/LobbyTopLayer.h"

#include "activity/help/CHelpLayer.h"
#include "http/HttpUtils.h"
#include "lobby/CSettingLayer.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/online/LobbyOnlineRewardLayer.h"
#include "lobby/vip/CVipPrivilegeLayer.h"
#include "ui/waiting/HttpLoadingLayer.h"

bool LobbyTopLayer::init() {
    const std::array row{
        ui::button("bt_sz.png", {this, &LobbyTopLayer::setting_callback}),
        ui::button("bt_youjian.png", {this, &LobbyTopLayer::postMail_callback}),
        ui::button("btn_beibao.png", {this, &LobbyTopLayer::package_callback}),
        ui::button("bt_wh.png", {this, &LobbyTopLayer::help_callback}),
        ui::button("bt_hf.png", {this, &LobbyTopLayer::backToLogin_callback}),
    };
    constexpr float step = 77;
    // The row is measured back from the right edge. At a width of 1280, five steps of 77 put the
    // first button at 886 and the last at 1194, whose step ends 9 short of the edge.
    Vec2 corner{width() - 9 - step * row.size(), height() - 80};
    for (ZuGameButton* button : row) {
        add(button, {.at = corner, .anchor = Anchor::bottomLeft});
        corner.x += step;
    }

    add(ui::button("vip_tubiao.png", {this, &LobbyTopLayer::gamemarket_callback}),
        {.at = {46, 0.65 * height()}, .anchor = Anchor::bottom, .scale = 0.9});
    // The widget becomes a child of the lobby, not of this layer, which keeps only a pointer for
    // `updateOnlineReward`.
    onlineReward_ = lobby_->add(LobbyOnlineRewardLayer::create());
    return true;
}

void LobbyTopLayer::updateOnlineReward() {
    if (onlineReward_) onlineReward_->updateLayer();
}

void LobbyTopLayer::setting_callback() {
    lobby_->open(CSettingLayer::create(), {.z = ui::z::menu});
}

void LobbyTopLayer::postMail_callback() {
    HttpUtils::sharedHttpUtils()->getPostMail();
    // Waits for the one code that `FishLobbyScene::dispatch` hands to `onMailList`, which opens
    // the mailbox or shows the refusal.
    ui::waitForReplies(lobby_, {HttpCommondCode::MailList}, ui::z::window);
}

void LobbyTopLayer::package_callback() {
    HttpUtils::sharedHttpUtils()->QueryPackage();
    ui::waitForReplies(lobby_, {HttpCommondCode::Bag});
}

void LobbyTopLayer::help_callback() {
    lobby_->open(CHelpLayer::create(), {.z = ui::z::menu});
}

void LobbyTopLayer::backToLogin_callback() {
    lobby_->showExitDialog();
}

void LobbyTopLayer::gamemarket_callback() {
    lobby_->open(CVipPrivilegeLayer::create(), {.z = ui::z::page});
}

void LobbyTopLayer::backToLoginScene() {
    lobby_->backToLoginScene();
}
