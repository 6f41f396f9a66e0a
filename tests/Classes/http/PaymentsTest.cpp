// Orders, what they hand to the pay kits, and the polls after a payment.

#include "Classes/http/WebApi.h"
#include "Utils/Json.h"
#include "activity/VipNotices.h"
#include "kits/analytics/Umeng.h"
#include "ui/dialogs/CommonDialog.h"

namespace {

// A complete order that every channel in the table accepts. The amount of 600 reaches most kits as
// it is, but SWPay gets 6, a hundredth of it.
constexpr const char* order =
    R"({"ret":0,"mz":600,"oid":123,"uid":42,"url":"back","daeSeftPwd":"pw","billding_id":"b7"})";

class WebPayments : public WebApi {
protected:
    WebPayments() {
        GameGoods shop;
        // The kits are handed a name or a love code that the order's answer does not contain. It
        // is looked up by the goods number, so ordering 2 must bring "Chest" or "L2".
        shop.setJsonValue(
            *Json::parse(R"({"goods":[{"num":1,"min":"Pouch","love":"L1"},{"num":2,"min":"Chest","love":"L2"}]})"));
        global.setGameGoodsInfo(shop);
        global.editBaseGameInfo().deviceCode = "DEV";
        player.nick_name = "Ann";
    }

    /// And closes it.
    bool toldOfFailure() {
        // Looks before it clears. Emptying the scene keeps this notice from being counted again at
        // the next check, so a second call in a row gives false.
        const bool told = game.showsText(text("recharge_fail"));
        game.scene()->removeAllChildren();
        return told;
    }
};

TEST_F(WebPayments, EachChannelOrdersAtItsAddressAndStartsItsKit) {
    struct Channel {
        // A pointer to a member lets one loop run every channel, and its type selects the form
        // that takes the goods number and the kind of order.
        void (HttpUtils::*request)(int, int);
        std::string word;
        // Says whether the player hears of an answer that came through but holds no usable order.
        // A failed transfer or an unreadable body is reported on every channel, whatever this
        // says.
        bool tellsOfRefusal = false;
        Lines kit;
        Lines posted{"9201 0"};
    };
    const auto smsAddress = formatted(
        "http://127.0.0.1:%d//zu_fish/dae_commit.shtml?mz=600&md5=5B52CBE4107628B8945A9C337188CE8F&uid=42&oid=123",
        server.port());
    const Channel channels[] = {
        {&HttpUtils::RequestMallPayOrder, "qihu", true, {"QiHuSdkPay(600, 123, back, , 42, Chest, Ann)"}},
        {&HttpUtils::requestPaoJiaoOrder, "paojiao", true},
        {&HttpUtils::requestDaeOrder, "dae", false, {"SMSPay(" + smsAddress + ")"}},
        {&HttpUtils::requestIpayOrder, "aibwei", true, {"LoveBackPay(600, 123, back, , 42, L2)"}},
        {&HttpUtils::requestHaimaOrder, "haima", false, {"LoveBackPay(600, 123, back, , 42, L2)"}},
        {&HttpUtils::requestSWOrder, "sanwang", true, {"SWPay(6, 123, back, b7, 42, Chest)"}, {"9201 0", "9202 0"}},
        {&HttpUtils::requestZLCXOrder, "changxiang", true, {}, {"9202 0"}},
        {&HttpUtils::requestAppstoreOrder, "pingguo"},
        {&HttpUtils::requestLJSDKPayOrder, "aibwei"},
        {&HttpUtils::requestYJSDKOrder, "yijie"},
        {&HttpUtils::requestPPOrder, "pp"},
        {&HttpUtils::requestI4Order, "aisi"},
        {&HttpUtils::requestXYOrder, "xy"},
        {&HttpUtils::requestKYOrder, "kuaiyong"},
        {&HttpUtils::requestBfSDKLOrder, "baofeng"},
    };
    for (const Channel& channel : channels) {
        SCOPED_TRACE(channel.word);
        // The goods number becomes the 2 in /o/42/2/, and the kind of order becomes
        // activity_type=2.
        const auto buy = [&] { std::invoke(channel.request, web, 2, HttpUtils::newPlayerGiftOrder); };
        // These two channels send the full package name, where the others send the configured
        // "pkg".
        const bool namesThePackage = channel.word == "qihu" || channel.word == "paojiao";

        EXPECT_EQ(run(buy, order), channel.posted);
        EXPECT_EQ(java.takeCalls(), channel.kit);
        EXPECT_THAT(asked(),
                    ElementsAre("/zu_fish/o/42/2/" + channel.word + "_order.html?params=42|TOKEN|P|5|C|G|DEV|" +
                                (namesThePackage ? "com.zu.game.reefrun" : "pkg") + "&activity_type=2"));

        // The answer says 0 but has no order id, so it counts as a refusal and not as an order.
        EXPECT_EQ(run(buy, R"({"ret":0,"mz":600})"), channel.tellsOfRefusal ? Lines{"9202 0"} : Lines{});
        EXPECT_EQ(toldOfFailure(), channel.tellsOfRefusal);
        // The body is a good order, so the status of 500 alone has to make it fail.
        EXPECT_THAT(run(buy, order, 500), ElementsAre("9202 0"));
        EXPECT_TRUE(toldOfFailure());
        EXPECT_THAT(run(buy, "<html>"), ElementsAre("9202 0"));
        EXPECT_TRUE(toldOfFailure());
        // The server's words go out as 9100 first, and the channels that report refusals add 9202.
        // The order id in the answer must not start a payment.
        EXPECT_EQ(run(buy, R"({"ret":-2,"msg":"bye","oid":1})"),
                  (channel.tellsOfRefusal ? Lines{"9100 0 bye", "9202 0"} : Lines{"9100 0 bye"}));
        EXPECT_EQ(toldOfFailure(), channel.tellsOfRefusal);
        // Covers all four bad answers above: none of them may reach a kit.
        EXPECT_THAT(java.takeCalls(), IsEmpty());
    }

    // On this platform the order is still announced with 9201, but no kit is started, although
    // both channels start one in the table above.
    global.editBaseGameInfo().platform = "4";
    EXPECT_THAT(run([&] { web.requestDaeOrder(1, 0), web.requestIpayOrder(1, 0); }, order),
                ElementsAre("9201 0", "9201 0"));
    EXPECT_THAT(java.takeCalls(), IsEmpty());
}

TEST_F(WebPayments, OverlappingOrdersNameTheirOwnGoods) {
    // This login supplies the u9 that the kit calls below carry. In the channel table no such
    // login came first, and the same argument is empty.
    run([&] { web.QiHuSDKLoginRequest("u", "t"); }, R"({"user_id":"u9","player":{"player_id":42,"nick_name":"Ann"}})");
    // Both orders get the same answer, so only the goods remembered with each request can tell
    // Pouch from Chest. One shared "current goods" would name the same one twice.
    run([&] { web.RequestMallPayOrder(1, 0), web.RequestMallPayOrder(2, 0); }, order);
    // Both go out at once, and either may be answered first.
    EXPECT_THAT(java.takeCalls(), testing::UnorderedElementsAre("QiHuSdkPay(600, 123, back, u9, 42, Pouch, Ann)",
                                                                "QiHuSdkPay(600, 123, back, u9, 42, Chest, Ann)"));
    EXPECT_THAT(asked(), testing::Each(testing::EndsWith("|com.zu.game.reefrun")));
}

TEST_F(WebPayments, APaymentIsPolledForAndBringsTheGold) {
    GameActivityInfo activities;
    // The second activity starts with the values 0 and 5. The content "1" of the poll replaces the
    // first and leaves the second, which gives 1 and 5.
    activities.setJsonValue(*Json::parse(R"({"activity":[{},{"content":"0,5"}]})"));
    global.setGameActivity(activities);
    // The poll below answers with a ticket of 0, and that must not wipe out these 3.
    learn(player.ticket, 3);

    EXPECT_THAT(run([&] { web.PayCancel(); }), ElementsAre("9202 0"));
    EXPECT_THAT(asked(), IsEmpty());

    server.answer("charge_syn", {.body = R"({"ret":0,"coin":5000,"ticket":0,"content":"1"})"});
    server.answer("account_syn", {.body = R"({"ret":0,"vip_level":2})"});
    // The payment is announced before the server is asked. The gold then comes from charge_syn and
    // the VIP level from account_syn, so neither answer may reset what the other brought.
    EXPECT_THAT(run([&] { web.PaySucceed("Chest", 1, 6.5); }), ElementsAre("9202 0", "9012 0", "9013 0", "9013 0"));
    EXPECT_EQ(asked().front(), "/zu_fish/cs/42/charge_syn.html?" + tail);
    EXPECT_EQ(kits::Umeng::get().calls().back(), "pay(6.5, 1, Chest, 1, 6.5)");
    EXPECT_EQ(std::tuple(player.coin, player.ticket, player.vip_level), std::tuple(5000, 3, 2));
    EXPECT_THAT(global.getGameActivity().activities[1].values, ElementsAre(1, 5));

    const auto poll = [&] { web.RequestPayResult(42); };
    EXPECT_THAT(run(poll, ""), ElementsAre("9012 -1"));
    // A result of 1, as a number or as a text, is passed over in silence and its coin is not
    // taken. An unreadable result such as 0.5 is a failure instead.
    EXPECT_THAT(run(poll, R"({"ret":1,"coin":1})"), IsEmpty());
    EXPECT_THAT(run(poll, R"({"ret":"1","coin":1})"), IsEmpty());
    EXPECT_THAT(run(poll, R"({"ret":0.5,"msg":"bye","coin":1})"), ElementsAre("9012 -1"));
    EXPECT_THAT(run(poll, R"({"ret":-2,"msg":"bye","coin":1})"), ElementsAre("9100 0 bye"));
    EXPECT_EQ(player.coin, 5000);
}

TEST_F(WebPayments, TheVipInvitationFollowsEachPaidOrderOnce) {
    // Clears the scene first, so that an invitation left from an earlier poll is not taken for a
    // new one. The answer has no ret, and the poll must accept it all the same.
    const auto invitesAfter = [this](int orderId, int state) {
        game.scene()->removeAllChildren();
        run([&] { web.RequestPayResult(42); }, formatted(R"({"lastOrderId":%d,"lastOrderState":%d})", orderId, state));
        return game.find<VipRechargeTipLayer>() != nullptr;
    };
    // States 2 and 3 both count as paid, and 1 does not. The order of the polls matters: the first
    // two must leave order 123 remembered, the third uses it up, and the fourth therefore finds
    // nothing. The last makes sure that an id of 0 does not match once no order is remembered.
    for (const int paid : {2, 3}) {
        run([&] { web.RequestMallPayOrder(1, HttpUtils::ordinaryOrder); }, order);
        EXPECT_FALSE(invitesAfter(123, 1)) << "not paid yet";
        EXPECT_FALSE(invitesAfter(122, paid)) << "an earlier order";
        EXPECT_TRUE(invitesAfter(123, paid));
        EXPECT_FALSE(invitesAfter(123, paid)) << "the next poll";
        EXPECT_FALSE(invitesAfter(0, paid)) << "no order";
    }
}

TEST_F(WebPayments, OnlyAnAcceptedReceiptCountsAsPaid) {
    // The receipt contains +, = and &. Sent as a%2Bb%3D%26uid%3D1 it stays one value and cannot
    // bring in a second uid.
    const auto check = [&] { web.checkTransactions("9", "a+b=&uid=1", true); };
    const auto polled = testing::Contains(testing::HasSubstr("charge_syn"));

    // A missing result is a refusal here, unlike in the polls, where an answer without ret is
    // accepted.
    for (const char* answer : {R"({"ret":1})", "{}", "<html>"}) {
        server.answer("pingguo_commit", {.body = answer});
        EXPECT_THAT(run(check), ElementsAre("9202 0"));
        EXPECT_TRUE(toldOfFailure());
        // After a refusal only the account is synchronised. The poll for the charge is left to
        // accepted receipts.
        EXPECT_THAT(asked(),
                    ElementsAre("/zu_fish/pingguo_commit.shtml [" + tail + "&uid=42&oid=9&receipt=a%2Bb%3D%26uid%3D1]",
                                "/zu_fish/as/42/account_syn.html?" + tail));
    }

    server.answer("pingguo_commit", {.body = R"({"ret":0,"msg":"Thanks"})"});
    // With false as the last argument, even an accepted receipt posts nothing and opens no dialog.
    EXPECT_THAT(run([&] { web.checkTransactions("9", "r", false); }), IsEmpty());
    EXPECT_FALSE(game.find<CommonDialog>());
    EXPECT_THAT(run(check), testing::Contains("9202 0"));
    EXPECT_THAT(asked(), polled);
    // Has to come before toldOfFailure(), which empties the scene.
    EXPECT_TRUE(game.showsText("Thanks"));
    EXPECT_FALSE(toldOfFailure());
}

}  // namespace
