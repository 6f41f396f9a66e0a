// Tickets for gifts, and redeem codes.
#include "web/Operations.h"

namespace server {
namespace {

constexpr int exchangesPerDay = 1;  // of each gift, for each player

std::int64_t stockLeft(const Call& call, const Gift& gift) {
    return gift.dailyStock - call.store.giftOrders.count("WHERE day = ? AND gift = ?", {call.store.today(), gift.id});
}

std::int64_t exchangesLeft(const Call& call, const Gift& gift) {
    return exchangesPerDay - call.store.giftOrders.count("WHERE day = ? AND gift = ? AND player = ?",
                                                         {call.store.today(), gift.id, call.account.id});
}

}  // namespace

Json listGiftStock(const Call& call) {
    return Json::array(catalog().gifts, [&](const Gift& gift) {
        return Json::object({{"giftId", gift.id},
                             {"stock", gift.dailyStock},
                             {"everyDayStock", stockLeft(call, gift)},
                             {"remainExchangeTimes", exchangesLeft(call, gift)}});
    });
}

Json exchangeGift(const Call& call) {
    const WebRequest& request = call.request;
    Account& account = call.account;
    const Gift* gift = findById(catalog().gifts, request.number("gift_id"));
    if (!gift) throw Refusal{"没有这件礼品。"};

    const GiftOrder order{.player = account.id,
                          .gift = gift->id,
                          .day = call.store.today(),
                          .name = request.text("name"),
                          .mobile = request.text("mobile"),
                          .email = request.text("email"),
                          .address = request.text("address")};
    const int price = gift->units * Gift::ticketsPerUnit;
    if (order.name.empty() || order.mobile.empty() || order.address.empty()) throw Refusal{"请填写姓名、电话和地址。"};
    if (account.tickets < price) throw Refusal{"您的奖券不够。"};
    if (exchangesLeft(call, *gift) <= 0) throw Refusal{"这件礼品您今天已经兑换过了。"};
    if (stockLeft(call, *gift) <= 0) throw Refusal{"这件礼品今天已经兑完了。"};

    account.tickets -= price;
    call.store.giftOrders.insert(order);
    call.store.sendMail(account.id, {.title = "礼品兑换成功", .content = "您兑换的" + gift->name + "已经登记。"});
    return success({{"msg", "成功兑换" + gift->name},
                    {"id", gift->id},
                    {"coin", account.gold},
                    {"ticket", account.tickets},
                    {"everyDayStock", stockLeft(call, *gift)},
                    {"remainExchangeTimes", exchangesLeft(call, *gift)}});
}

Json redeemCode(const Call& call) {
    Account& account = call.account;
    const RedeemCode* code = findById(catalog().codes, call.request.pathText());
    if (!code) throw Refusal{"兑换码无效。"};
    if (call.store.redemptions.first("WHERE player = ? AND code = ?", {account.id, code->id})) {
        throw Refusal{"这个兑换码您已经用过了。"};
    }
    call.store.redemptions.insert({.player = account.id, .code = code->id});
    call.store.grant(account, code->reward);
    return success({{"msg", "获得" + code->reward.text()}, {"coin", account.gold}, {"ticket", account.tickets}});
}

}  // namespace server
