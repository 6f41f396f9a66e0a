// Buying goods. No money moves: an order counts as paid when the pay kit calls the report address that it was given.
#include <fmt/format.h>

#include "store/Secrets.h"
#include "web/Operations.h"

namespace server {
namespace {

constexpr Millis orderLifetime = 30 * oneMinute;
constexpr int fenPerYuan = 100;
constexpr int historyLength = 50;

// The client gets these numbers as they are.
enum OrderStatus { Waiting = 1, Paid = 3, Failed = 6 };

// Failed is stored nowhere; it follows from the order's age. An unpaid order waits for 29 minutes
// and 59 seconds, and has failed at 30 minutes exactly. Paid is tested first, so a paid order
// never grows too old.
int statusOf(const Order& order, Millis now) {
    if (order.paid) return Paid;
    return now - order.madeAt < orderLifetime ? Waiting : Failed;
}

// Used when the order is made and again when it is paid, as the account may have changed in
// between.
const Goods& goodsOnSale(const Account& account, std::int64_t id) {
    const Goods* goods = findById(catalog().goods, id);
    if (!goods) throw Refusal{"没有这件商品。"};
    if (goods->type == Goods::StarterGift && account.boughtStarterGift) throw Refusal{"新手礼包只能购买一次。"};
    return *goods;
}

// Adds the order to what the player has paid, raises the VIP level if that is now enough, and then
// adds the rebate at the level just reached.
void creditVip(Account& account, const Order& order, const Goods& goods) {
    account.paidFen += order.fen;
    for (const VipLevel& level : catalog().vipLevels) {
        // A level at 100 yuan needs 10,000 fen. Taking the maximum lets the catalog list its
        // levels in any order, and never lowers a player's level.
        if (account.paidFen >= level.yuan * std::int64_t{fenPerYuan})
            account.vipLevel = std::max(account.vipLevel, level.id);
    }
    if (const VipLevel* level = findById(catalog().vipLevels, account.vipLevel)) {
        // Whole numbers only: 5 percent of 250 gold is 12. A player whose level is not in the
        // catalog gets no rebate.
        account.rebateLeft += goods.reward.gold * level->rebatePercent / 100;
    }
}

std::vector<Order> latestOrders(const Call& call, int count) {
    return call.store.orders.select("WHERE player = ? ORDER BY id DESC LIMIT ?", {call.account.id, count});
}

}  // namespace

Json makeOrder(const Call& call) {
    const Goods& goods = goodsOnSale(call.account, call.request.pathNumber());
    // The key itself goes out in the report address only. The order keeps its digest, which
    // payOrder compares with that of the key it receives.
    const std::string key = newToken();
    // The price is copied into the order, so a later change in the catalog does not affect what
    // the report has to name.
    const Order order = call.store.orders.insert({.player = call.account.id,
                                                  .goods = goods.id,
                                                  .fen = goods.fen,
                                                  .keyDigest = digestOf(key),
                                                  .madeAt = call.store.now()});
    const std::string reportAddress =
        fmt::format("http://{}/zu_fish/{}?key={}", call.request.host, paymentReportName, key);
    return success({{"oid", order.id}, {"mz", order.fen}, {"url", reportAddress}});
}

// Opens its own transaction, since a report carries no player's token and does not come through
// WebApi::runForPlayer. Id, amount and key must all fit the same order.
PlayerId payOrder(Store& store, const WebRequest& report) {
    auto transaction = store.begin();
    auto order = store.orders.first("WHERE id = ? AND fen = ? AND key_digest = ?",
                                    {report.number("order_id"), report.number("amount"), digestOf(report.text("key"))});
    if (!order || statusOf(*order, store.now()) == Failed) throw Refusal{"订单无效。"};
    // Returns before anything is granted, so a repeated report succeeds without a second reward,
    // even after the order's lifetime.
    if (order->paid) return order->player;  // a kit may repeat its report

    store.edit(order->player, [&](Account& account) {
        // Two orders for the starter gift may be open at once. When the second is paid, this
        // throws and its order stays unpaid.
        const Goods& goods = goodsOnSale(account, order->goods);
        store.grant(account, goods.reward);
        if (goods.type == Goods::StarterGift) account.boughtStarterGift = true;
        creditVip(account, *order, goods);
    });
    // Committed together with the reward, so an order cannot be marked as paid without it, nor be
    // rewarded twice.
    order->paid = true;
    store.orders.save(*order);
    transaction.commit();
    return order->player;
}

Json paymentResult(const Call& call) {
    Json::Members reply{{"coin", call.account.gold},
                        {"ticket", call.account.tickets},
                        {"content", call.account.boughtStarterGift ? "1" : "0"}};
    // Runs once at most. A player without orders gets a reply that lacks both of these members.
    for (const Order& order : latestOrders(call, 1)) {
        reply.emplace_back("lastOrderId", order.id);
        reply.emplace_back("lastOrderState", statusOf(order, call.store.now()));
    }
    return success(reply);
}

Json listOrders(const Call& call) {
    const auto orderOf = [&](const Order& order) {
        return Json::object({{"order_no", order.id},
                             {"create_time", order.madeAt},
                             {"yuan", order.fen},
                             {"status", statusOf(order, call.store.now())}});
    };
    return success({{"list", Json::array(latestOrders(call, historyLength), orderOf)}});
}

}  // namespace server
