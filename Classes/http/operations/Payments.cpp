// The road of a purchase: the order, the store's pay kit, and the polls that bring the gold.

#include "GameApplication.h"
#include "Utils/Numbers.h"
#include "Utils/bridge/BridgeUtils.h"
#include "activity/VipNotices.h"
#include "common/CommonMsgHandler.h"
#include "http/Secrets.h"
#include "http/operations/Operation.h"
#include "http/operations/Order.h"
#include "kits/analytics/Umeng.h"

namespace {

constexpr int storePaymentSource = 1;

void takeBalance(const PayRequest& result, Recency recency) {
    auto& player = global().editLoginProt();
    if (result.coin > 0) player.coin.take(result.coin, recency);
    if (result.ticket > 0) player.ticket.take(result.ticket, recency);
}

void takeNewPlayerGiftState(const std::string& state) {
    auto info = global().getGameActivity();
    if (state.size() != 1 || info.activities.size() <= GameActivityInfo::newPlayerGift) return;
    auto& values = info.activities[GameActivityInfo::newPlayerGift].values;
    if (values.empty()) return;

    values.front() = leadingInt(state);
    logLine("_result->getContent().c_str() %s", state);
    global().setGameActivity(info);
}

}  // namespace

void HttpUtils::requestOrder(std::string_view channel, const std::string& tail, int goodsId, int kind, Handler handler,
                             std::string_view urlLog, std::string_view answerLog) {
    WebRequest::toApiServer("zu_fish/o/%ld/%d/%s_order.html?%s%s", currentPlayerId(), goodsId, channel, tail,
                            kind == newPlayerGiftOrder ? "&activity_type=2" : "")
        .withUserData(goodsId)
        .logAs(urlLog)
        .logAnswerAs(answerLog)
        .send(handler);
}

std::string HttpUtils::storeOrderUrlEnd() {
    return urlEnd({}, global().getLoginProt().tag, global().getBaseGameInfo().deviceCode, storePackageName);
}

bool HttpUtils::bringsOrder(const Answer& answer, Refusal refusal) {
    const bool refused = answer.reportsServerError() || answer.ret().value_or(0) != 0;
    // An answer that names no order is refused as well, or nothing would end the seller's wait.
    const Json& orderId = answer.json()["oid"];
    const bool ordered = !refused && (orderId.isNumber() || orderId.wholeNumber());
    if (!answer || (!ordered && refusal == Refusal::shown)) BridgeUtils::getInstance()->onChargeFail(true);
    return ordered;
}

bool HttpUtils::startPayment(const Answer& answer, Refusal refusal, const std::function<void(const Order&)>& kit) {
    if (!bringsOrder(answer, refusal)) return false;
    if (kit) {
        const Order order{answer};
        lastOrderId_.take(order.id, answer.sent());
        kit(order);
    }
    postEvent(HttpCommondCode::OrderMade);
    return true;
}

void HttpUtils::RequestMallPayOrder(int goodsId, int kind) {
    logLine("RequestMallPayOrder");
    requestQiHuOrder(goodsId, kind);
}

void HttpUtils::requestQiHuOrder(int goodsId, int kind) {
    requestOrder("qihu", storeOrderUrlEnd(), goodsId, kind, &HttpUtils::didGetQiHuOrder, "requestQiHuOrder:url:%s");
    logLine("requestQiHuOrder:url:End");
}

void HttpUtils::didGetQiHuOrder(const Answer& answer) {
    logLine("didGetQiHuOrder:0");
    startPayment(answer, Refusal::shown, [this](const Order& order) {
        logLine("strcallUrl:%s", maskedUrl(order.reportUrl));
        order.logPurchase("didGetQiHuOrder");
        BridgeUtils::getInstance()->CallQiHuSdkPay(order.amount, order.id, order.reportUrl, channelUserId_,
                                                   order.playerId, order.goodsName, order.nickname);
    });
}

void HttpUtils::PaySucceed(std::string_view item, int amount, double price) {
    logLine("umeng:PaySucceed");
    kits::Umeng::get().pay(price, storePaymentSource, item, amount, price);
    postEvent(HttpCommondCode::PaymentEnded);
    GameApplication::getInstance()->setschedulePayResultRequest();
}

void HttpUtils::PayCancel() {
    logLine("PayCancel");
    postEvent(HttpCommondCode::PaymentEnded);
}

void HttpUtils::RequestPayResult(int playerId) {
    WebRequest::toApiServer("zu_fish/cs/%ld/charge_syn.html?%s", playerId, getUrlEnd()).send(&HttpUtils::didPayResult);
}

void HttpUtils::didPayResult(const Answer& answer) {
    // One that cannot be read fails as a lost one does.
    if (answer.reportsServerError() || (answer && answer.ret().value_or(0) != 0)) return;

    auto result = std::make_unique<PayRequest>();
    result->code = HttpCommondCode::PayResult;
    result->BaseHttpObject::ret = answer ? BaseHttpObject::success : BaseHttpObject::unanswered;
    result->setJsonValue(answer.json());

    if (result->isLastOrderPaid() && std::to_string(result->lastOrderId) == *lastOrderId_) {
        // Whenever the poll was sent, it saw this very order paid.
        lastOrderId_.countOn({});
        VipRechargeTipLayer::showUnlessDeclined();
    }
    takeBalance(*result, answer.sent());
    takeNewPlayerGiftState(result->content);
    // The server is sent two syncs for each poll.
    getAccountSync();
    getAccountSync();
    CommonMsgHandler::sharedMsgHandler()->addHttpEvent(std::move(result));
}

void HttpUtils::getUserOrder(int playerId) {
    WebRequest::toApiServer("zu_fish/cr/%ld/charge_history.html?%s", playerId, getUrlEnd())
        .send(&HttpUtils::onResponseGetUserOrder);
}

void HttpUtils::onResponseGetUserOrder(const Answer& answer) {
    if (!answer || answer.reportsServerError()) return;
    global().getUserOrderProt()->setJsonValue(answer.json());
    postEvent(HttpCommondCode::RechargeHistory);
}
