/*
 * Assembles the overlay of a table and swaps its normal widgets for the match buttons through
 * showMatchTools(). Pressing the freeze button only sends a request, after a question if the
 * player still wants one. What a freeze looks like is drawn apart from that, by addFrozenEffect(),
 * whose frost, countdown and banner each remove themselves.
 */
#include "room/hud/GameUILayer.h"

#include <array>

#include "Utils/SocketUtil/FishSocketUtil.h"
#include "Utils/share/ShareFriend.h"
#include "engine/scene/RadialProgress.h"
#include "http/records/Configuration.h"
#include "lobby/online/LobbyOnlineRewardLayer.h"
#include "room/hud/GameMenuLayer.h"
#include "room/hud/GameTaskLayer.h"
#include "room/match/MatchToolsLayer.h"
#include "ui/widgets/MyCheckBox.h"

bool GameUILayer::init() {
    addRewardAndFreezeButtons();
    taskLayer_ = add(GameTaskLayer::create());
    matchToolsLayer_ = add(MatchToolsLayer::create());
    add(GameMenuLayer::create());
    // Comes last, because it sets the visibility of children that are null until the lines above
    // have run.
    SetNormalMode();
    return true;
}

void GameUILayer::addRewardAndFreezeButtons() {
    // Lower than in the lobby, to clear the seat in the corner.
    const Vec2 rewardFoot = LobbyOnlineRewardLayer::buttonFoot() - Vec2{0, 50};
    onlineLayer_ = add(LobbyOnlineRewardLayer::create());
    if (onlineLayer_) onlineLayer_->getReceiveBtn()->setPosition(rewardFoot);
    logLine("onlineLayer->getReceiveBtn()->getPosition().x : %f", rewardFoot.x);

    // Placed from the computed foot and not from the reward button, so it has its place even when
    // onlineLayer_ is null.
    frozenButton_ = add(ui::button("btn_dingping.png", {this, &GameUILayer::sendFrozen}),
                        {.at = rewardFoot - Vec2{0, 37}, .anchor = Anchor::top});
}

void GameUILayer::ShowUIMode(int roomType) {
    if (roomType == Game::matchRoom) return SetMatchMode();
    if (roomType == Game::vipRoom) return SetVipMode();
    SetNormalMode();
}

void GameUILayer::showMatchTools(bool shown) {
    matchToolsLayer_->setVisible(shown);
    if (onlineLayer_) onlineLayer_->setVisible(!shown);
    // Hides the layer and not its panel, so a task shown in the meantime keeps its state and
    // appears when the layer does.
    taskLayer_->setVisible(!shown);
    frozenButton_->setVisible(!shown);
}

void GameUILayer::updateOnlineReward() {
    if (onlineLayer_) onlineLayer_->updateLayer();
}

void GameUILayer::snapshot() {
    ui::openModal(ShareFriend::create("share.png"), {.z = ui::z::page});
}

// The freeze skill.

void GameUILayer::sendFrozen() {
    // The choice lives in this layer and is not stored, so a newly built HUD asks again.
    if (!askBeforeFreeze_) return FishSocketUtil::getInstance()->frozenScreen(0);
    // Above the frost of somebody else's freeze.
    auto* question = add(CommonDialog::create(text("frozen_ask", freezeCost_), {text("btn_title_confirm")}, this),
                         {.z = ui::z::dialog});
    ui::addAskAgainBox(question, [this](bool asks) { askCallBack(asks); });
}

void GameUILayer::askCallBack(bool asks) {
    askBeforeFreeze_ = asks;
}

// The question is built with a single button, so the index has nothing to tell apart.
void GameUILayer::clickedButtonAtIndex(CommonDialog*, int) {
    FishSocketUtil::getInstance()->frozenScreen(0);
}

void GameUILayer::addFrozenEffect(float seconds, const std::string& playerName) {
    addFrost(seconds);
    addFreezeCountdown(seconds);
    addFreezeBanner(seconds, playerName);
}

void GameUILayer::addFrost(float seconds) {
    constexpr float fade = 0.25;
    // At full strength it whites out the seats' gold.
    constexpr int strength = 150;
    // Behind the buttons, which the glare would wash out.
    auto* frost = add(Sprite::create("bd-01.png"), {.at = ui::windowCentre(), .z = -1, .opacity = 0});
    frost->setBlend(Blend::additive);
    frost->setScale({width() / frost->width(), height() / frost->height()});
    // The two fades are part of the given time: 10 seconds make 0.25 in, 9.5 held and 0.25 out.
    // Below half a second the hold is clamped to zero, and the fades alone take 0.5.
    frost->run(act::sequence(act::fadeTo(fade, strength), act::delay(std::max(0.F, seconds - 2 * fade)),
                             act::fadeOut(fade), act::remove()));
}

void GameUILayer::addFreezeCountdown(float seconds) {
    auto* frame = add(Sprite::create("lab_daojishidikuang.png"), {.at = windowSize().at({0.5, 0.73})});
    // The ring is a child of the frame and goes with it, just as its progress reaches zero.
    frame->run(act::sequence(act::delay(seconds), act::remove()));

    auto* ring = frame->add(RadialProgress::create("lab_jindutiao.png"), {.at = frame->centre()});
    ring->setReversed(true);
    ring->run(act::progressFromTo(seconds, 100, 0));
}

void GameUILayer::addFreezeBanner(float seconds, const std::string& playerName) {
    // The banner goes well before the freeze ends: for 10 seconds it stays 3 and fades for 1. The
    // labels run the same action, so the sentence fades along with its frame.
    const Action fadeAway = act::sequence(act::delay(seconds * 0.3F), act::fadeOut(1), act::remove());
    auto* banner = add(Sprite::create("lab_wanjiadingping.png"), {.at = windowSize().at({0.5, 0.55})});
    banner->run(fadeAway);

    // The nickname is cut to the room that the rest of the sentence leaves it.
    const std::array sentence{ui::label("玩家", 40), ui::label(playerName, 40), ui::label("发动了定屏技能！", 40)};
    // Must come before the widths are added up below. A banner of 700 with outer parts of 80 and
    // 280 leaves the name 200.
    ui::fitToFrame(sentence[1], {banner->width() - 140 - sentence[0]->width() - sentence[2]->width(), 0});
    // Starts half the sentence's width left of the centre. Parts of 80, 200 and 280 start at -280
    // from it and have their middles at -240, -100 and 140.
    float left = banner->centre().x;
    for (const Label* part : sentence) left -= part->width() / 2;
    for (Label* part : sentence) {
        banner->add(part, {.at = {left + part->width() / 2, banner->centre().y}});
        part->run(fadeAway);
        left += part->width();
    }
}
