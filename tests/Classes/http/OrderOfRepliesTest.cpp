// Replies that write the same part of the player's record, when the first of them is slow.

#include "Classes/http/WebApi.h"
#include "activity/VipNotices.h"

namespace {

using namespace std::chrono_literals;

class OrderOfReplies : public WebApi {
protected:
    /// Frames go on meanwhile, as in the game, so that each reply is handled as it comes.
    void playUntilAnswered() {
        while (!HttpClient::get().isIdle()) game.step();
    }

    void answerPromptly() {
        server.forgetAnswers();
        server.answer("account_syn", {.body = R"({"ret":0,"coin":5000})"});
        server.answer("charge_syn", {.body = R"({"ret":0,"coin":5000})"});
        server.answer("online_keep", {.body = R"({"ret":0})"});
        server.answer("online_reward", {.body = R"({"ret":0,"coin":5000,"online_reward":"1,0"})"});
        server.answer("qihu_order", {.body = R"({"ret":0,"mz":600,"oid":123,"uid":42,"url":"back"})"});
    }

    /// Whether a poll that finds that order paid invites the player to the VIP page, as it does after the last order.
    bool invitesAfterPaying(int orderId) {
        server.answer("charge_syn", {.body = formatted(R"({"ret":0,"lastOrderId":%d,"lastOrderState":2})", orderId)});
        web.RequestPayResult(42);
        playUntilAnswered();
        return game.find<VipRechargeTipLayer>() != nullptr;
    }
};

/// Without an order, the slow reply would come last and put back what the server said before the later request.
TEST_F(OrderOfReplies, TheReplyThatStaysIsThatOfTheRequestSentLast) {
    struct Case {
        std::string name;
        std::string slowPage;
        std::string slowAnswer;
        Operation slow;
        Operation later;
        std::function<bool()> showsTheLaterAnswer;
    };
    const std::vector<Case> cases{
        {"gold after a payment", "account_syn", R"({"ret":0,"coin":100})", [&] { web.getAccountSync(); },
         [&] { web.RequestPayResult(42); }, [&] { return player.coin == 5000; }},
        {"online time after a claim", "online_keep",
         R"({"ret":0,"online":{"online_reward":"0,0","today_online_time":900}})", [&] { web.RequestKeeplive(42); },
         [&] { web.RequestOnlineReward(42, 0); },
         [&] {
             return *player.online_reward == std::vector{1, 0} && player.today_online_time == 0;
         }},
        {"the order that the polls look for", "qihu_order", R"({"ret":0,"mz":600,"oid":122,"uid":42,"url":"back"})",
         [&] { web.RequestMallPayOrder(1, HttpUtils::ordinaryOrder); },
         [&] { web.RequestMallPayOrder(2, HttpUtils::ordinaryOrder); }, [&] { return invitesAfterPaying(123); }},
    };
    for (const Case& each : cases) {
        server.answer(each.slowPage, {.body = each.slowAnswer, .delay = 1s});
        each.slow();
        server.waitForRequests(1);
        answerPromptly();
        each.later();
        playUntilAnswered();
        EXPECT_TRUE(each.showsTheLaterAnswer()) << each.name;
        server.takeRequests();
    }
}

}  // namespace
