/*
 * Builds the lobby and opens its windows. `init` puts the room list and both bars into one layer,
 * opens the activity centre if the login asked for it, and only then listens for web replies. Each
 * entry to the scene restarts the music and schedules an account sync. The gift exchange and the
 * lottery begin with requests, while the other windows open directly. Confirmed popups come back
 * through `confirmBtnClick`, which tells them apart by tag.
 */
#include "lobby/FishLobbyScene.h"

#include "Utils/AudioManager.h"
#include "Utils/bridge/BridgeUtils.h"
#include "activity/centre/ActivityLayer.h"
#include "common/CommonGlobal.h"
#include "http/HttpUtils.h"
#include "lobby/bars/LobbyBottomLayer.h"
#include "lobby/bars/LobbyTopLayer.h"
#include "lobby/notices/CMsgManage.h"
#include "lobby/rooms/LobbyRoomView.h"
#include "lobby/vip/RestitutionManager.h"
#include "shop/bag/PackageLayer.h"
#include "shop/gifts/GiftExchange.h"
#include "ui/Subscription.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

/// Gives the game server time to book the gold of a table that the player has just left.
constexpr float accountSyncDelay = 1;

// Values of the login record's `popupActLayout`.
constexpr int activitiesDue = 1, activitiesShown = 2;

}  // namespace

bool FishLobbyScene::init() {
    // Set first, so that whatever is built below can already find this lobby through
    // `getLobbyPtr`.
    g_Lobby = this;
    add(ui::bubblingBackdrop());
    addLobbyLayer();
    showActivity();
    CMsgManage::getInstance()->startInLobby(this);
    // Comes after the bars are built, so that no reply reaches the lobby while their pointers are
    // still null.
    ui::listenForReplies(this, &FishLobbyScene::didGetHttpData);
    return true;
}

void FishLobbyScene::addLobbyLayer() {
    // One parent for the bars and the room list lets `setLobbyLayerVisible` hide them together,
    // while the backdrop, added to the scene itself, stays.
    lobbyLayer_ = Layer::create();
    topBar_ = lobbyLayer_->add(LobbyTopLayer::create(this));
    lobbyLayer_->add(LobbyRoomView::create());
    bottomBar_ = lobbyLayer_->add(LobbyBottomLayer::create(this), {.tag = lobby::bottomBarTag});
    add(lobbyLayer_);
}

void FishLobbyScene::onEnter() {
    CommonScene::onEnter();
    // Done on each entry and not in `init`, so a scene that is entered again also refreshes its
    // account.
    scheduleOnce(&FishLobbyScene::updateAccountInfo, accountSyncDelay);
    AudioManager::getInstance()->stopBackgroundMusic();
    AudioManager::getInstance()->playBackgroundMusic("audio/BGSound1.mp3");
    showRestitution();
}

void FishLobbyScene::updateAccountInfo() {
    HttpUtils::sharedHttpUtils()->getAccountSync();
}

void FishLobbyScene::requestGiftExchange() {
    HttpUtils::sharedHttpUtils()->QueryExchangeGift();
    ui::waitForReplies(this, {HttpCommondCode::GiftStock});
}

void FishLobbyScene::requestLottery() {
    HttpUtils::sharedHttpUtils()->getAllWinningRecord();
    HttpUtils::sharedHttpUtils()->getFreeWinningTimes();
    // Two requests went out, so both replies are named here.
    ui::waitForReplies(this, {HttpCommondCode::FreeDraws, HttpCommondCode::AllWins});
}

void FishLobbyScene::showActivity() {
    CommonGlobal* global = CommonGlobal::getInstance();
    // Only 1 opens the centre. It is then set to 2 in the global login record, so a lobby built
    // later does not open it again unless the record is set back to 1.
    if (global->getLoginProt().popupActLayout != activitiesDue) return;
    open(ActivityLayer::create(), lobby::activityCentre);
    global->editLoginProt().popupActLayout = activitiesShown;
    global->activityPopupStage = CommonGlobal::ActivityPopupStage::shown;
}

void FishLobbyScene::showExitDialog() {
    // The lobby is the dialog's delegate: its `clickedButtonAtIndex` ignores the index and returns
    // to the login.
    open(CommonDialog::create("", text("exit_lobby_msg"), this), {.z = ui::z::dialog});
    CommonGlobal::getInstance()->setWinningTipsStatus(true);
}

void FishLobbyScene::showRestitution() {
    RestitutionManager::getInstance()->ShowLayer();
}

void FishLobbyScene::exchangeGift() {
    open(GiftExchange::create(), lobby::giftExchange);
}

void FishLobbyScene::ShowPackage() {
    open(PackageLayer::create(), lobby::bag);
}

void FishLobbyScene::setLobbyLayerVisible(bool visible) {
    lobbyLayer_->setVisible(visible);
    // The gold may have changed while the bar was hidden, so it is refreshed on showing only.
    if (visible) bottomBar_->updateGoldData();
}

void FishLobbyScene::backToLoginScene() {
    BridgeUtils::getInstance()->exitToLogin();
}

void FishLobbyScene::confirmBtnClick(CongratulationsLayer* popup) {
    // The tags serve as case labels, so they must be compile-time constants and differ from each
    // other.
    switch (popup->tag()) {
        case lobby::loginRewardPopup.tag:
            // The centre may have been closed in the meantime, and then there is nothing to
            // update.
            if (auto* centre = opened<ActivityLayer>(lobby::activityCentre)) centre->closeLoginReward();
            break;
        case lobby::redeemCodePopup.tag: removeChildByTag(lobby::redeemCode.tag); break;
        // Any tag not named above is taken for the online reward, so a new kind of popup needs its
        // own case.
        default: topBar_->updateOnlineReward(); removeChildByTag(lobby::onlineRewardClaim.tag);
    }
}
