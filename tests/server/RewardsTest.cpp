/*
 * Claims rewards, pays orders and uses the lobby through web requests, then compares the replies
 * with the store and the catalog. The servers' clock moves only when a test advances it, so a
 * waiting time or a new day is one call to pass(). Refusals are checked twice where it matters, by
 * the reply and by a balance or list that must not have changed.
 */
#include <future>

#include "ServerFixture.h"

using std::to_string;

class Rewards : public ServerFixture {
protected:
    // Places an order without paying for it. The reply is kept because report() needs it later,
    // together with the value under /mz.
    Reply order(int goods) const { return ann.get("o/1/" + to_string(goods) + "/qihu_order.html"); }

    static constexpr int smallPack = 1;
    static constexpr int starterGift = 11;
};

// Eight threads run the same claim at once, and the balance may rise by one reward only.
TEST_F(Rewards, EachPaysOnceHoweverManyClaimItTogether) {
    const Mail mail = store.sendMail(ann.id, {.reward = {.gold = 77}});
    const Item pearl = store.giveItem(ann.id, 101);
    const Reply pack = order(smallPack);
    // The first online stage is refused right after the login, as the next test shows, so a minute
    // has to pass before it can be claimed.
    pass(oneMinute);

    const auto get = [this](const std::string& path) { return [this, path] { ann.get(path); }; };
    // Pairs a claim with the gold that all its claimers together should gain. Only the payment
    // checks its reply: a repeated report is still answered with 200, so the balance alone shows
    // that it paid once.
    const std::vector<std::pair<std::function<void()>, std::int64_t>> claims{
        {get("get_email_reward.shtml?email_id=" + to_string(mail.id)), 77},
        {get("shopsellitem.shtml?item_id=" + to_string(pearl.id)), 5000},
        {get("ce/1/888888/code_exchange.html"), 8888},
        {get("la/1/0/login_reward.html"), catalog().loginRewards[0].gold},
        {get("olr/1/0/online_reward.html"), catalog().onlineStages[0].reward.gold},
        {[&] { EXPECT_EQ(ann.report(pack, pack.number("/mz")).status, 200); }, catalog().goods[0].reward.gold},
    };
    for (const auto& [claim, gold] : claims) {
        const std::int64_t before = account().gold;
        constexpr int claimers = 8;
        std::vector<std::future<void>> running;
        running.reserve(claimers);
        for (int i = 0; i < claimers; ++i) running.push_back(std::async(std::launch::async, claim));
        // Waits for every claimer, so that the balance is read after the last one has finished.
        for (auto& one : running) one.get();
        EXPECT_EQ(account().gold - before, gold);
    }
}

// Covers rewards that are not due, unknown ids, and mail and items that belong to bob. The login
// reward 99999999999 does not fit in 32 bits, so it also tries how numbers are parsed.
TEST_F(Rewards, WhatIsNotDueOrNotYoursIsRefusedWithoutALogout) {
    const WebClient bob = guest("bob");
    const std::string bobsMail = to_string(store.mailboxOf(bob.id).front().id);
    for (const std::string& path : std::vector<std::string>{
             "olr/1/0/online_reward.html", "olr/1/9/online_reward.html", "la/1/1/login_reward.html",
             "la/1/99999999999/login_reward.html", "ce/1/123/code_exchange.html", "o/1/999/qihu_order.html",
             "get_email_reward.shtml?email_id=" + bobsMail, "delete_email.shtml?email_id=" + bobsMail,
             "delete_email.shtml?email_id=" + to_string(store.mailboxOf(ann.id).front().id),
             "shopsellitem.shtml?item_id=" + to_string(store.bagOf(bob.id).front().id),
             "gift_exchange.shtml?gift_id=1&name=a&mobile=1&address=b"}) {
        // Naming bob in the query must not help, since the request still comes from ann's client.
        // The separator depends on whether the path already has a query.
        const Reply reply =
            ann.get(path + (path.find('?') == std::string::npos ? "?" : "&") + "player_id=" + to_string(bob.id));
        // Neither 0 nor 1 may come back, which other tests take as success, nor -2.
        EXPECT_THAT(reply.ret(), testing::Not(testing::AnyOf(0, 1, -2))) << path;
        EXPECT_NE(reply.text("/msg"), "");
    }
    EXPECT_EQ(account().gold, startingGold);
}

// The 15 seconds up to the call count, in milliseconds. The two silent hours after it add nothing,
// even once ann logs in again.
TEST_F(Rewards, OnlineTimeCountsOnlyWhileTheClientCalls) {
    pass(15 * oneSecond);
    EXPECT_EQ(ann.get("ol/1/online_keep.html").number("/online/today_online_time"), 15'000);
    pass(120 * oneMinute);
    EXPECT_EQ(guest("ann").get("ol/1/online_keep.html").number("/online/today_online_time"), 15'000);
}

TEST_F(Rewards, ANewDayExtendsTheCalendarAndAMissedOneRestartsIt) {
    pass(oneMinute);
    ann.get("la/1/0/login_reward.html");
    EXPECT_EQ(ann.get("olr/1/0/online_reward.html").text("/online_reward"), "1,0,0,0,0");

    pass(oneDay);
    const Reply next = ann.logIn("ann/secret/1/login.html");
    // The first day, claimed yesterday, now shows 2 and the second day 1. After a whole day
    // without a login the row below is back to a 1 in front.
    EXPECT_EQ(next.text("/activity/0/content"), "2,1,0,0,0,0,0");
    EXPECT_EQ(next.text("/online/online_reward"), "0,0,0,0,0");

    pass(2 * oneDay);
    EXPECT_EQ(ann.logIn("ann/secret/1/login.html").text("/activity/0/content"), "1,0,0,0,0,0,0");
}

// An order stays at state 1 through refused reports: one with the wrong amount, and one written by
// hand from the order's id. After an hour even the right report is refused, and the history shows
// state 6.
TEST_F(Rewards, AnOrderPaysOnlyOnItsOwnReportInTime) {
    const Reply pack = order(smallPack);
    EXPECT_EQ(ann.report(pack, 1).status, 403);
    EXPECT_EQ(ann.get("pay_report.shtml?amount=200&order_id=" + to_string(pack.number("/oid"))).status, 403);
    EXPECT_EQ(ann.get("cs/1/charge_syn.html").number("/lastOrderState"), 1);

    pass(60 * oneMinute);
    EXPECT_EQ(ann.report(pack, pack.number("/mz")).status, 403);
    EXPECT_EQ(ann.get("cr/1/charge_history.html").number("/list/0/status"), 6);
    EXPECT_EQ(account().gold, startingGold);
}

TEST_F(Rewards, TheStarterGiftSellsOnceAndMakesAVipWithARebate) {
    // Ordered before the gift is bought, so that a second valid order exists. Once the first is
    // paid, reporting this one has to fail.
    const Reply spare = order(starterGift);
    EXPECT_EQ(ann.buy(starterGift).status, 200);
    const Reply result = ann.get("cs/1/charge_syn.html");
    EXPECT_EQ(result.number("/lastOrderState"), 3);
    EXPECT_EQ(result.text("/content"), "1");
    EXPECT_EQ(ann.report(spare, spare.number("/mz")).status, 403);

    pass(oneDay);
    const Reply login = ann.logIn("ann/secret/1/login.html");
    EXPECT_EQ(login.number("/player/vip_level"), 1);
    EXPECT_EQ(login.text("/vip_awarded_coin"), "4000");
    // The 204,000 include the 4,000 awarded at this login, which leaves 200,000 for the gift
    // itself.
    EXPECT_EQ(login.number("/player/coin"), startingGold + 204'000);
}

TEST_F(Rewards, AGiftCostsTicketsAndStock) {
    const Gift& phone = catalog().gifts.back();
    const std::int64_t price = phone.units * Gift::ticketsPerUnit;
    const std::string exchange = "gift_exchange.shtml?name=a&mobile=1&address=b&gift_id=" + to_string(phone.id);
    const WebClient bob = guest("bob");
    // Both can afford the gift with 5 tickets to spare, so bob's refusal can only come from the
    // stock that ann used up for the day.
    for (const PlayerId player : {ann.id, bob.id}) store.edit(player, [&](Account& a) { a.tickets = price + 5; });

    EXPECT_EQ(ann.get(exchange).number("/ticket"), 5);
    // The list counts from zero, so the gift with id n is expected at n - 1.
    EXPECT_EQ(bob.get("ge/2/exchange_pre.html").number("/" + to_string(phone.id - 1) + "/everyDayStock"), 0);
    EXPECT_NE(bob.get(exchange).ret(), 0);
    pass(oneDay);
    EXPECT_EQ(bob.get(exchange).ret(), 0);
}

TEST_F(Rewards, OneSkinIsWornAtATimeUntilItExpires) {
    ann.buy(22);
    // The first item is the welcome skin, the second the one just bought.
    const auto bag = store.bagOf(ann.id);
    const auto use = [&](const Item& item) {
        return ann.get("storageuse.shtml?actionType=1&item_id=" + to_string(item.id)).ret();
    };
    EXPECT_EQ(use(bag.at(0)), 1);
    EXPECT_EQ(use(bag.at(1)), 1);
    // Putting on the second skin has to take off the first.
    EXPECT_EQ(ann.get("storage.shtml").number("/0/using"), 0);
    EXPECT_EQ(store.skinOf(ann.id), 11);

    pass(31 * oneDay);
    EXPECT_EQ(store.skinOf(ann.id), 0);
    EXPECT_EQ(use(bag.at(1)), -1);
}

TEST_F(Rewards, TheLotteryPaysItsBoxAndChargesAfterTheFreeDraw) {
    // The first round is the free draw and the second is charged. The balance is read anew in
    // each, so the prize of one does not blur the other.
    for (const int cost : {0, catalog().drawCost}) {
        const Account before = account();
        const Reply draw = ann.get("lucky_draw.shtml");
        const Reward& prize = findById(catalog().prizes, draw.number("/id"))->reward;
        EXPECT_EQ(account().gold, before.gold - cost + prize.gold);
        EXPECT_EQ(account().tickets, before.tickets + prize.tickets);
        EXPECT_EQ(ann.get("lucky_personal.shtml?page_no=0").text("/records/0/name"), prize.text());
    }
    // One gold short of the price: the draw is refused with a body that has no ret field, and the
    // record still lists two draws.
    arrange([](Account& a) { a.gold = catalog().drawCost - 1; });
    EXPECT_THAT(ann.get("lucky_draw.shtml").body, testing::Not(testing::HasSubstr("ret")));
    EXPECT_EQ(ann.get("lucky_record.shtml").size("/records"), 2);
}

using Lobby = ServerFixture;

TEST_F(Lobby, TheRankListOpensWithThePlayersOwnPlace) {
    const WebClient bob = guest("bob");
    // Five billion does not fit in 32 bits, so the value has to stay wide from the store to the
    // reply.
    store.edit(bob.id, [](Account& a) { a.gold = 5'000'000'000; });
    const Reply ranks = ann.get("rl/1/1/rank_list.html");
    EXPECT_EQ(ranks.number("/content/0/rankInfos/0/player_id"), ann.id);
    EXPECT_GT(ranks.number("/content/0/rankInfos/0/ranking"), 1);
    EXPECT_EQ(ranks.number("/content/0/rankInfos/1/value"), 5'000'000'000);
    EXPECT_EQ(ranks.number("/content/0/rankInfos/1/ranking"), 1);
}

TEST_F(Lobby, NewMailIsAnnouncedOnce) {
    const Reply first = ann.get("gm/1/get_msg.html?last_time=0");
    EXPECT_EQ(first.size("/msgs/player_msgs"), 1);
    // Asking again from the time that the first reply gave must not bring the same mail twice.
    EXPECT_EQ(ann.get("gm/1/get_msg.html?last_time=" + to_string(first.number("/sys_time"))).size("/msgs/player_msgs"),
              0);
}

TEST_F(Lobby, FeedbackIsKeptAsWritten) {
    // Decodes to a piece of SQL with quotes, which has to be stored as plain text, not run.
    ann.get("feedback.shtml?type=3&content=%27%29%3B%20DROP%20TABLE%20accounts%26");
    EXPECT_EQ(store.feedback.of(ann.id).at(0).content, "'); DROP TABLE accounts&");
}

TEST_F(Lobby, FeedbackIsAsLongAsTheClientAllowsAndComesAFewTimesADay) {
    std::string longest;
    // 250 characters of three UTF-8 bytes each. This length is accepted, and one letter more is
    // refused.
    for (int character = 0; character < 250; ++character) longest += "%E9%B1%BC";
    const auto send = [this](const std::string& content) {
        return ann.get("feedback.shtml?type=1&content=" + content);
    };

    EXPECT_EQ(send(longest + "x").ret(), -2);
    // The bound of 20 ends the loop even if no daily limit applied.
    int taken = 0;
    while (taken < 20 && send(longest).ret() == 0) ++taken;
    EXPECT_GE(taken, 3);
    EXPECT_LE(taken, 10);
    const Reply refused = send("x");
    EXPECT_EQ(refused.ret(), -2);
    EXPECT_THAT(refused.text("/msg"), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(store.feedback.of(ann.id).size(), taken);

    now += oneDay;
    EXPECT_EQ(send("x").ret(), 0);
}
