#include "lobby/online/LobbyOnlineRewardLayer.h"

#include "GameApplication.h"
#include "common/CommonGlobal.h"
#include "lobby/LobbyTags.h"
#include "lobby/online/OnlineReceive.h"

namespace {

constexpr int tomorrowTipTag = 1901;

std::string minutesAndSeconds(std::int64_t seconds) {
    return formatted("%02d:%02d", seconds / 60, seconds % 60);
}

}  // namespace

bool LobbyOnlineRewardLayer::init() {
    if (CommonGlobal::getInstance()->getLoginProt().online_reward->empty()) return false;

    button_ = ui::button("icon_normal_award.png", {this, &LobbyOnlineRewardLayer::receive_callback});
    add(button_, {.at = buttonFoot(), .anchor = Anchor::bottom});
    addAmount();
    tomorrow_ = button_->add(ui::label(text("tomorow_coming"), 12), {.at = {37, 10}, .anchor = Anchor::bottom});
    status_ = button_->add(Label::create("", {.size = 17, .outline = 2, .outlineColour = {8, 40, 96}}),
                           {.at = {37, -22}, .anchor = Anchor::bottom});

    showTier();
    schedule(&LobbyOnlineRewardLayer::update, 1);
    return true;
}

void LobbyOnlineRewardLayer::addAmount() {
    const auto& rewards = CommonGlobal::getInstance()->getOnlineRewardInfo().stages;
    const bool paysGold = !rewards.empty() && rewards.front().coin > 0;
    icon_ = button_->add(Sprite::create(paysGold ? "ico_gold_yubi.png" : "jiangjuan_02.png"),
                         {.at = {8, 8}, .anchor = Anchor::bottomLeft, .scale = 0.4F});
    amount_ = button_->add(ui::label("", 16, {255, 205, 3}), {.at = {45, 16}});
    amount_->shrinkToFit(40);
}

void LobbyOnlineRewardLayer::updateLayer() {
    showTier();
    stoppedTheClock_ = false;
    if (tier_) GameApplication::getInstance()->scheduleKeepAlive();
}

void LobbyOnlineRewardLayer::showTier() {
    tier_ = OnlineTier::current();
    for (Node* part : std::initializer_list<Node*>{icon_, amount_, status_}) part->setVisible(tier_.has_value());
    tomorrow_->setVisible(!tier_);
    if (!tier_) return;

    amount_->setText(std::to_string(tier_->reward.coin));
    showTimeLeft(tier_->secondsLeft());
}

void LobbyOnlineRewardLayer::showTimeLeft(std::int64_t seconds) {
    status_->setText(tier_->isDue() ? callToClaim_ : minutesAndSeconds(seconds));
}

void LobbyOnlineRewardLayer::update(float) {
    if (!tier_) return;
    const std::int64_t left = tier_->secondsLeft();
    // The server has counted less than we did, or the reward was claimed: a clock that stayed stopped would never
    // reach the next one.
    if (left > 0 && stoppedTheClock_) return updateLayer();

    showTimeLeft(left - 1);
    if (left == 0 || (left < 0 && !stoppedTheClock_)) {
        GameApplication::getInstance()->keepAlive();
        GameApplication::getInstance()->unscheduleKeepAlive();
        stoppedTheClock_ = true;
    }
}

void LobbyOnlineRewardLayer::receive_callback() {
    const int tag = tier_ ? lobby::onlineRewardClaim.tag : tomorrowTipTag;
    if (Stage::get().runningScene()->childByTag(tag)) return;
    if (tier_) {
        ui::openModal(OnlineReceive::create(this), lobby::onlineRewardClaim);
    } else {
        ui::showMessage(text("tomorow_Tips"), {.tag = tag});
    }
}
