// The orders of the store channels other than QiHu, each with its own word in the path and its own pay kit.

#include "Utils/StringUtil.h"
#include "Utils/bridge/BridgeUtils.h"
#include "http/operations/Operation.h"
#include "http/operations/Order.h"
#include "kits/digest/Md5.h"
#include "ui/dialogs/CommonDialog.h"

namespace {

constexpr std::string_view plainLog = "url:%s";
constexpr std::string_view kitLog = "--------------------------------sucessfun---------------000-----------or-%s";
constexpr std::string_view kitAnswerLog = "didGetOrder:%s";

BridgeUtils& bridge() {
    return *BridgeUtils::getInstance();
}

/// Platform 4 has neither the phone-bill kit nor Ipay's.
std::function<void(const Order&)> whereInstalled(const std::function<void(const Order&)>& kit) {
    return global().getBaseGameInfo().platform == "4" ? nullptr : kit;
}

void payWithIpay(const Order& order) {
    bridge().IPaySdkCall(order.amount, order.id, order.reportUrl, "", order.playerId,
                         global().getProductIdByGoodsId(order.goodsId, CommonGlobal::ipayProduct));
}

/// The doubled slash is part of the address.
std::string daeCommitUrl(const Order& order, const Json& json) {
    const auto uid = json.has("uid") ? std::to_string(json["uid"].asInt64()) : "";
    const auto signature =
        StringUtil::getUpString(kits::md5(order.amount + json["daeSeftPwd"].asText() + uid + order.id));
    return formatted("%s/zu_fish/dae_commit.shtml?mz=%s&md5=%s&uid=%s&oid=%s", WebRequest::apiServer(), order.amount,
                     signature, uid, order.id);
}

}  // namespace

void HttpUtils::requestAppstoreOrder(int goodsId, int kind) {
    requestOrder("pingguo", getUrlEnd(), goodsId, kind, &HttpUtils::didGetAppstoreOrder, plainLog);
}

void HttpUtils::didGetAppstoreOrder(const Answer& answer) {
    startPayment(answer, Refusal::silent, [](const Order& order) {
        std::vector<std::string> products;
        for (const Goods& goods : global().getGameGoodsInfo().goods) products.push_back(goods.productID);
        bridge().appStorePay(products, order.id);
    });
}

void HttpUtils::requestDaeOrder(int goodsId, int kind) {
    requestOrder("dae", getUrlEnd(), goodsId, kind, &HttpUtils::didGetDaeOrder, plainLog);
}

void HttpUtils::didGetDaeOrder(const Answer& answer) {
    const auto payBySms = [&](const Order& order) { bridge().bigNumberPaySdkCall(daeCommitUrl(order, answer.json())); };
    startPayment(answer, Refusal::silent, whereInstalled(payBySms));
}

void HttpUtils::requestIpayOrder(int goodsId, int kind) {
    requestOrder("aibwei", getUrlEnd(), goodsId, kind, &HttpUtils::didGetIpayOrder, plainLog);
}

void HttpUtils::didGetIpayOrder(const Answer& answer) {
    startPayment(answer, Refusal::shown, whereInstalled(payWithIpay));
}

void HttpUtils::requestSWOrder(int goodsId, int kind) {
    requestOrder("sanwang", getUrlEnd(), goodsId, kind, &HttpUtils::didGetSWOrder, plainLog);
}

void HttpUtils::didGetSWOrder(const Answer& answer) {
    const bool started = startPayment(answer, Refusal::shown, [&](const Order& order) {
        bridge().SWSdkCall(std::to_string(order.hundredths / 100), order.id, order.reportUrl,
                           answer.json()["billding_id"].asText(), order.playerId, order.goodsName);
    });
    // This kit never reports back, so the seller's wait ends here.
    if (started) bridge().onChargeFail(false);
}

void HttpUtils::requestLJSDKPayOrder(int goodsId, int kind) {
    requestOrder("aibwei", getUrlEnd(), goodsId, kind, &HttpUtils::didLJSDKPay, WebRequest::unlogged);
}

void HttpUtils::didLJSDKPay(const Answer& answer) {
    startPayment(answer, Refusal::silent,
                 [](const Order& order) { bridge().LJSDKPay(order.amount, order.id, order.reportUrl); });
}

void HttpUtils::requestYJSDKOrder(int goodsId, int kind) {
    requestOrder("yijie", getUrlEnd(), goodsId, kind, &HttpUtils::didYJSDKPay, "YJ----------sdk: %s");
}

void HttpUtils::didYJSDKPay(const Answer& answer) {
    startPayment(answer, Refusal::silent,
                 [](const Order& order) { bridge().YjSdkCall(order.amount, order.id, order.reportUrl); });
}

void HttpUtils::requestPPOrder(int goodsId, int kind) {
    requestOrder("pp", getUrlEnd(), goodsId, kind, &HttpUtils::didRequestPPOrder, kitLog, kitAnswerLog);
}

void HttpUtils::didRequestPPOrder(const Answer& answer) {
    startPayment(answer, Refusal::silent,
                 [](const Order& order) { bridge().ppPayCall(order.id, order.yuan(), order.title); });
}

void HttpUtils::requestI4Order(int goodsId, int kind) {
    requestOrder("aisi", getUrlEnd(), goodsId, kind, &HttpUtils::didRequestI4Order, kitLog, kitAnswerLog);
}

void HttpUtils::didRequestI4Order(const Answer& answer) {
    startPayment(answer, Refusal::silent,
                 [](const Order& order) { bridge().i4PayCall(order.id, order.yuan(), order.title); });
}

void HttpUtils::requestXYOrder(int goodsId, int kind) {
    requestOrder("xy", getUrlEnd(), goodsId, kind, &HttpUtils::didRequestXYOrder, kitLog, kitAnswerLog);
}

void HttpUtils::didRequestXYOrder(const Answer& answer) {
    startPayment(answer, Refusal::silent,
                 [](const Order& order) { bridge().xyPayCall(order.id, order.yuan(), order.title); });
}

void HttpUtils::requestKYOrder(int goodsId, int kind) {
    requestOrder("kuaiyong", getUrlEnd(), goodsId, kind, &HttpUtils::didRequestKYOrder, kitLog, kitAnswerLog);
}

void HttpUtils::didRequestKYOrder(const Answer& answer) {
    startPayment(answer, Refusal::silent,
                 [](const Order& order) { bridge().kyPayCall(order.id, order.yuan(), order.title); });
}

void HttpUtils::requestHaimaOrder(int goodsId, int kind) {
    requestOrder("haima", getUrlEnd(), goodsId, kind, &HttpUtils::didRequestHaimaOrder, kitLog, kitAnswerLog);
}

void HttpUtils::didRequestHaimaOrder(const Answer& answer) {
    startPayment(answer, Refusal::silent, payWithIpay);
}

void HttpUtils::requestBfSDKLOrder(int goodsId, int kind) {
    requestOrder("baofeng", getUrlEnd(), goodsId, kind, &HttpUtils::didBfSDKPay, kitLog);
}

void HttpUtils::didBfSDKPay(const Answer& answer) {
    startPayment(answer, Refusal::silent,
                 [](const Order& order) { bridge().CallBfSdkPay(order.amount, order.id, order.reportUrl); });
}

void HttpUtils::requestPaoJiaoOrder(int goodsId, int kind) {
    requestOrder("paojiao", storeOrderUrlEnd(), goodsId, kind, &HttpUtils::didGetPaoJiaoOrder,
                 "requestPaoJiaoOrder:url:%s");
    logLine("requestPaoJiaoOrder:url:End");
}

void HttpUtils::didGetPaoJiaoOrder(const Answer& answer) {
    logLine("didGetPaoJiaoOrder:0");
    startPayment(answer, Refusal::shown, [this](const Order& order) {
        order.logPurchase("didGetPaoJiaoOrder");
        bridge().CallThirdSdkPay(order.amount, order.id, order.reportUrl, channelUserId_, order.playerId,
                                 order.goodsName, order.nickname);
    });
}

void HttpUtils::requestZLCXOrder(int goodsId, int kind) {
    requestOrder("changxiang", getUrlEnd(), goodsId, kind, &HttpUtils::didGetZLCXOrder, plainLog,
                 "didGetZLCXOrderResponse_________________%s  ");
}

void HttpUtils::didGetZLCXOrder(const Answer& answer) {
    if (!bringsOrder(answer, Refusal::shown)) return;
    lastOrderId_.take(Order{answer}.id, answer.sent());
    logLine("---goodsIdgoodsIdgoodsIdgoodsIdgoodsIdgoodsIdgoodsIdgoodsId%d", answer.json()["gid"].asInt());
    postEvent(HttpCommondCode::PaymentEnded);
}

void HttpUtils::checkTransactions(std::string_view orderId, std::string_view receipt, bool notify) {
    WebRequest::toApiServer("zu_fish/pingguo_commit.shtml")
        .withBody(formatted("%s&uid=%ld&oid=%s&receipt=%s", getUrlEnd(), currentPlayerId(), encoded(orderId),
                            encoded(receipt)))
        .withTag(std::string{orderId})
        .withUserData(notify)
        .logAnswerAs("return: {%s} ")
        .send(&HttpUtils::didCheckTransactions);
}

void HttpUtils::didCheckTransactions(const Answer& answer) {
    const std::string& orderId = answer.tag();
    const bool notify = answer.userData() != 0;
    const bool accepted = answer.ret() == 0;
    const bool explained = (answer.ret().has_value() && answer.json().has("msg")) || answer.isUnreadableButSaysWhy();

    if (notify && explained) CommonDialog::create(answer.msg())->show();
    if (accepted) bridge().deleteOrder(orderId);
    if (notify && accepted) bridge().onChargeSuccess(orderId);
    if (notify && !accepted) bridge().onChargeFail(!explained);
    getAccountSync();
}
