// What the lobby does with each web reply. A new reply is one line in `dispatch` and one handler below it.
#include "GameApplication.h"
#include "activity/lottery/CTurntableSystem.h"
#include "activity/lottery/CWinningRecordLayer.h"
#include "common/CommonGlobal.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/bars/LobbyBottomLayer.h"
#include "lobby/bars/LobbyTopLayer.h"
#include "shop/gifts/GiftExchange.h"
#include "shop/mail/CPostMailLayer.h"

// Runs the handler first and refreshes the bar second, so the bar shows whatever the handler left
// in the login record. The refresh also follows refused replies and codes that `dispatch` ignores.
void FishLobbyScene::didGetHttpData(const BaseHttpObject& reply) {
    dispatch(reply);
    // Any reply may have changed the player's record.
    bottomBar_->updateGoldData();
}

// The handlers return nothing, so `return onX(reply)` both calls one and leaves the switch, and no
// case can run on into the next. A code without a case is dropped silently.
void FishLobbyScene::dispatch(const BaseHttpObject& reply) {
    using Code = HttpCommondCode;
    // clang-format off
    switch (reply.code) {
        case Code::MailList:      return onMailList(reply);
        case Code::MailClaimed:   return onMailClaimed(reply);
        case Code::MailDeleted:   return onMailDeleted(reply);
        case Code::Bag:           return onBag(reply);
        case Code::GiftStock:     return onGiftStock(reply);
        case Code::GiftExchanged: return onGiftExchanged(reply);
        case Code::CodeRedeemed:  return onCodeRedeemed(reply);
        // The lottery board needs both of these replies and they may come in either order, so they
        // share one handler that checks what has loaded.
        case Code::AllWins:
        case Code::FreeDraws:     return onLotteryData(reply);
        case Code::OwnWins:       return onOwnWins(reply);
        case Code::Draw:          return onDraw(reply);
        case Code::LoginReward:   return onLoginReward(reply);
        case Code::OnlineReward:  return onOnlineReward(reply);
        case Code::MidnightReset: return onMidnight();
        case Code::ServerError:   return onServerError(reply);
        default:                  return;
    }
    // clang-format on
}

// True means that the reply failed and the player has already been told, so a caller only has to
// stop. A success opens nothing. `onLoginReward` uses this form with the fields of its cast reply;
// the form below takes them from the base object.
bool FishLobbyScene::refused(int ret, const std::string& message) {
    if (ret == BaseHttpObject::success) return false;
    open(CommonDialog::create(message), {.z = ui::z::alert});
    return true;
}

bool FishLobbyScene::refused(const BaseHttpObject& reply) {
    return refused(reply.ret, reply.msg);
}

// Hands back the opened popup so that a caller can set its delegate in the same expression. Those
// callers dereference the result at once, so it must not be null.
CongratulationsLayer* FishLobbyScene::congratulate(const std::string& message, const ui::Modal& how) {
    return open(CongratulationsLayer::create(message), how);
}

// Mail.

void FishLobbyScene::onMailList(const BaseHttpObject& reply) {
    if (!refused(reply)) open(CPostMailLayer::create(), lobby::mailbox);
}

void FishLobbyScene::onMailClaimed(const BaseHttpObject& reply) {
    if (refused(reply)) return;
    // The mailbox may have been closed while the request was under way, so the pointer is tested;
    // without a mailbox the reply needs no further work.
    if (auto* mailbox = opened<CPostMailLayer>(lobby::mailbox)) mailbox->getMailAwardCallBack();
}

void FishLobbyScene::onMailDeleted(const BaseHttpObject& reply) {
    if (refused(reply)) return;
    if (auto* mailbox = opened<CPostMailLayer>(lobby::mailbox)) mailbox->deleteMailCallBack();
}

// Goods.

void FishLobbyScene::onBag(const BaseHttpObject& reply) {
    if (!refused(reply)) ShowPackage();
}

void FishLobbyScene::onGiftStock(const BaseHttpObject& reply) {
    if (!refused(reply)) exchangeGift();
}

void FishLobbyScene::onGiftExchanged(const BaseHttpObject& reply) {
    if (refused(reply)) return;
    congratulate(reply.msg, lobby::giftPopup);

    // The congratulation above needs only the base reply, so it appears even when the cast fails
    // or the reply names no gift. The id matters just for the stock text, and only while the
    // exchange window is open.
    const auto* order = reply.as<GiftExchangeHttpObject>();
    if (!order || order->giftId == GiftExchangeHttpObject::noGift) return;
    if (auto* gifts = opened<GiftExchange>(lobby::giftExchange)) gifts->setInventroyTextById(order->giftId);
}

void FishLobbyScene::onCodeRedeemed(const BaseHttpObject& reply) {
    if (!refused(reply)) congratulate(reply.msg, lobby::redeemCodePopup)->delegate = this;
}

// The lottery.

void FishLobbyScene::onLotteryData(const BaseHttpObject& reply) {
    if (refused(reply)) return;

    CommonGlobal* global = CommonGlobal::getInstance();
    // Suppose `AllWins` arrives first on the first visit: no board is open and the free draws are
    // not loaded, so nothing happens. `FreeDraws` then finds both flags set and opens the board.
    // On a later visit the flags are still set, so the first reply opens the board and the second
    // finds it open and refreshes its free draws.
    if (auto* lottery = opened<CTurntableSystem>(lobby::lottery)) {
        // After the first time, the board opens on the earlier of its two replies.
        lottery->showFreeDraws();
    } else if (global->getAllWinningRecord()->loaded && global->getFreeWinningTimes()->loaded) {
        open(CTurntableSystem::create(), lobby::lottery);
    }
}

void FishLobbyScene::onOwnWins(const BaseHttpObject& reply) {
    if (!refused(reply)) open(CWinningRecordLayer::create(), {.z = ui::z::window});
}

void FishLobbyScene::onDraw(const BaseHttpObject& reply) {
    // Looked up before the result is tested, because both outcomes need it: a refused draw has to
    // release a board that is still waiting.
    auto* lottery = opened<CTurntableSystem>(lobby::lottery);
    if (refused(reply)) {
        if (lottery) lottery->abandonDraw();
        return;
    }

    CommonGlobal* global = CommonGlobal::getInstance();
    const TurntableWinning* draw = global->getTurntableWinning();
    // Copied before the board is told, and also when the board is gone, so the free-draw record
    // does not keep its value from before the draw.
    global->getFreeWinningTimes()->free = draw->free;
    if (lottery) {
        lottery->winningDataIsBack(true);
    } else {
        // The board was closed while it waited for this.
        CTurntableSystem::announcePrize();
    }
}

// Rewards.

void FishLobbyScene::onLoginReward(const BaseHttpObject& reply) {
    const auto* reward = reply.as<requestReward>();
    // The cast must be tested before its fields are read, and `||` keeps that order. A reply of
    // another type is ignored without a dialog.
    if (!reward || refused(reward->ret, reward->msg)) return;
    congratulate(reward->msg, lobby::loginRewardPopup)->delegate = this;
}

/// The claim dialog shows the errors itself.
void FishLobbyScene::onOnlineReward(const BaseHttpObject& reply) {
    const auto* reward = reply.as<onLineRewardRecved>();
    // A success that pays 0 coins is passed over like a failure, so the popup appears only when
    // there is something to congratulate on.
    if (!reward || reward->ret != BaseHttpObject::success || reward->coin == 0) return;
    congratulate(reward->msg, lobby::onlineRewardPopup)->delegate = this;
}

// The session.

void FishLobbyScene::onMidnight() {
    // Refreshes the reward widget, then stops the clock schedule that
    // `EntranceScene::didGetConfiguration` started and schedules the keep-alive again.
    topBar_->updateOnlineReward();
    GameApplication::getInstance()->unscheduleSystime();
    GameApplication::getInstance()->scheduleKeepAlive();
}

// Unlike `refused`, this does not look at `ret`: the code alone marks the reply as an error, so
// its message is shown in every case.
void FishLobbyScene::onServerError(const BaseHttpObject& reply) {
    ui::showAlert(reply.msg, this, {.z = ui::z::alert, .scene = this});
}
