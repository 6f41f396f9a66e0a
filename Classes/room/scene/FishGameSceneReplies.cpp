// What `FishGameScene` does with the web server's replies.
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "http/records/Ranks.h"
#include "http/records/Rewards.h"
#include "lobby/LobbyTags.h"
#include "room/hud/GameUILayer.h"
#include "room/scene/FishGameScene.h"
#include "shop/bag/PackageLayer.h"

namespace {

/// Over any message that came with it.
constexpr ui::Modal onlineRewardPopup{.z = ui::z::alert + 1};

}  // namespace

// A reply whose code is not listed is ignored here.
void FishGameScene::didGetHttpData(const BaseHttpObject& reply) {
    using Code = HttpCommondCode;
    switch (reply.code) {
        case Code::LoginReward: return onLoginReward(reply);
        case Code::OnlineReward: return onOnlineReward(reply);
        case Code::CodeRedeemed: return onCodeRedeemed(reply);
        case Code::MatchRecords: return onMatchRecords(reply);
        case Code::Bag: return reply.ret == BaseHttpObject::success ? ShowPackage() : showRefusal(reply.msg);
        // The outcome of the payment is not looked at; the gold is brought up to date in either
        // case.
        case Code::PayResult: return FishSocketUtil::getInstance()->updateGoldInfo();
        case Code::ServerError: return showExitGame(text("multi_login_error"));
        default: return;
    }
}

void FishGameScene::showRefusal(const std::string& message) {
    ui::showMessage(message, {.z = ui::z::alert, .scene = this});
}

CongratulationsLayer* FishGameScene::congratulate(const std::string& message, ui::Modal how) {
    // `how` is a copy, so the scene can be filled in without touching the shared popup constants.
    // Their tag stays, and `confirmBtnClick` relies on it.
    how.scene = this;
    return ui::openModal(CongratulationsLayer::create(message), how);
}

void FishGameScene::onLoginReward(const BaseHttpObject& reply) {
    const auto* reward = reply.as<requestReward>();
    // The record is null when the reply is of another type. The reward's own message is preferred,
    // and the reply's stands in when there is no record or its message is empty.
    if (!reward || reward->ret != BaseHttpObject::success) {
        return showRefusal(reward && !reward->msg.empty() ? reward->msg : reply.msg);
    }
    congratulate(reward->msg, lobby::loginRewardPopup);
}

/// The claim dialog shows the errors itself.
void FishGameScene::onOnlineReward(const BaseHttpObject& reply) {
    // The gold is refreshed before any test, so this happens after a failed claim too.
    FishSocketUtil::getInstance()->updateGoldInfo();
    const auto* reward = reply.as<onLineRewardRecved>();
    // A successful claim that brought 0 coins gets no popup.
    if (!reward || reward->ret != BaseHttpObject::success || reward->coin == 0) return;
    congratulate(reward->msg, onlineRewardPopup)->delegate = this;
}

void FishGameScene::onCodeRedeemed(const BaseHttpObject& reply) {
    if (reply.ret != BaseHttpObject::success) return showRefusal(reply.msg);
    FishSocketUtil::getInstance()->updateGoldInfo();
    // As the delegate, the scene hears of the confirmation and can then close the code window.
    congratulate(reply.msg, lobby::redeemCodePopup)->delegate = this;
}

void FishGameScene::onMatchRecords(const BaseHttpObject& reply) {
    // Standings have a success value of their own, `filled`, in place of the usual `success`.
    if (reply.ret != MatchRankObject::filled) return showRefusal(reply.msg);
    if (const auto* standings = reply.as<MatchRankObject>()) showMatchRanks(standings->rows);
}

void FishGameScene::ShowPackage() {
    ui::openModal(PackageLayer::create(), {.z = lobby::bag.z, .tag = lobby::bag.tag, .scene = this});
}

/// Closes the window in which the reward was claimed.
void FishGameScene::confirmBtnClick(CongratulationsLayer* popup) {
    // The code popup is known by its tag. The online reward's popup sets none, so the open claim
    // window identifies it, and without that window the HUD is left alone.
    if (popup->tag() == lobby::redeemCodePopup.tag) return removeChildByTag(lobby::redeemCode.tag);
    if (!childByTag(lobby::onlineRewardClaim.tag)) return;
    hud_->updateOnlineReward();
    removeChildByTag(lobby::onlineRewardClaim.tag);
}
