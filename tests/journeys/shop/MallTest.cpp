/*
 * Buys coins and skins, redeems a code and looks at prices, with the shop opened from the lobby or
 * over a game table. A purchase runs from the tap on a card through the order at the server and
 * the report of the pay kit to the gold in the account, and the invitation that follows tells the
 * fixture that it is over. Where the game has to be told something unusual, a canned web server
 * stands in between and relays the other requests to the real one.
 */
#include <atomic>
#include <regex>

#include "Activity.h"
#include "Customer.h"
#include "JavaPart.h"
#include "lobby/rooms/CLobbyTicketLayer.h"
#include "shop/mall/ExchangeLayer.h"
#include "shop/mall/MallLayer.h"
#include "support/CannedWebServer.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

class Buyer : public Customer {
public:
    /// Has the server forget each order before the pay kit can report it, which makes the kit cancel.
    bool losesOrders = false;

private:
    void beforeFrame() override {
        Customer::beforeFrame();
        if (!losesOrders) return;
        for (const auto& order : store().orders.of(player())) store().orders.erase(order);
    }
};

class Purchase : public testing::Test {
protected:
    /// Every payment ends with an invitation to the VIP group, which is declined.
    void buy(std::string_view card) {
        game.tapText(card).waitForPicture("vip_jiaquntishi.png").step(3).tap("guanbi_01.png");
    }

    // Members are built in this order and destroyed in reverse, so `java` is there for the whole
    // life of the game, and `activity` comes after the game and goes before it.
    app::JavaPart java;
    Buyer game;
    app::Activity activity;
};

TEST_F(Purchase, CoinsArriveInTheShopAndTheLobby) {
    game.tap("shop.png").advance(2, 0.1).saveScreenshot("shop");
    buy("62000金币");
    EXPECT_EQ(game.account().gold, 72000);
    // The window is named because the lobby shows the gold too, and its label must not answer for
    // the one in the shop.
    EXPECT_TRUE(game.showsIn<MallLayer>("72000"));

    EXPECT_FALSE(game.back().find<MallLayer>());
    EXPECT_TRUE(game.showsText("72000"));
}

TEST_F(Purchase, ACancelledOneChangesNothingAndTheNextStillWorks) {
    game.losesOrders = true;
    game.tap("shop.png").tapText("20000金币").waitUntilGone<HttpLoadingLayer>();
    EXPECT_THAT(game.log(), testing::HasSubstr("PayCancel"));
    EXPECT_EQ(game.account().gold, 10000);
    EXPECT_TRUE(game.showsIn<MallLayer>("10000"));

    // The same shop window is used again, so the cancelled order must not have left it waiting.
    game.losesOrders = false;
    buy("20000金币");
    EXPECT_TRUE(game.showsIn<MallLayer>("30000"));
}

TEST_F(Purchase, OfAnOrderWhoseNumberIsSentAsATextIsPaid) {
    const int serverPort = game.servers.webPort();
    const auto relay = CannedWebServer::relayingTo(serverPort);
    // The handler holds these by reference, so they are declared before the server that calls it.
    // `ownPort` is known only once that server exists, and is set before the game is pointed
    // there.
    std::atomic<int> ownPort = 0;
    std::atomic<int> quoted = 0;
    CannedWebServer web{[&](const CannedWebServer::Request& request) {
        CannedWebServer::Reply reply = relay(request);
        if (request.target.find("qihu_order.html") == std::string::npos) return reply;
        // Turns "oid": 42 into "oid":"42". Counting the changed bodies keeps the test from passing
        // when the pattern matches nothing.
        const std::string body = std::regex_replace(reply.body, std::regex{R"("oid":\s*(\d+))"}, R"("oid":"$1")");
        if (body != reply.body) ++quoted;
        // The pay kit reports only to the web server that the game asks.
        reply.body =
            std::regex_replace(body, std::regex{formatted(":%d/", serverPort)}, formatted(":%d/", ownPort.load()));
        return reply;
    }};
    ownPort = web.port();
    game.sendRequestsTo(web.port());

    game.tap("shop.png");
    buy("20000金币");
    EXPECT_EQ(quoted, 1);
    EXPECT_EQ(game.account().gold, 30000);
    EXPECT_TRUE(game.showsIn<MallLayer>("30000"));
}

TEST_F(Purchase, IsPaidEvenIfTheShopHasClosedMeanwhile) {
    game.tap("shop.png").tapText("20000金币");
    // Closed before any wait, so the payment comes through with no shop left to show it.
    game.find<MallLayer>()->close();
    game.waitForText("30000");
    EXPECT_EQ(game.account().gold, 30000);
}

TEST_F(Purchase, APlayerOutOfGoldBuysOverTheTableAndShootsOn) {
    game.store().edit(game.player(), [](server::Account& account) { account.gold = 5; });
    CommonGlobal::getInstance()->editLoginProt().miaoshastate = 0;
    game.sitDown();
    game.tap(Vec2{500, 350}).waitForText("金币不足").tapText("确定").saveScreenshot("shop-over-table");
    EXPECT_FALSE(game.shows("di_00.jpg"));
    // Over a table the shop does not lead to the ticket rooms, as it does from the lobby.
    game.tap("ticket_help.png");
    EXPECT_FALSE(game.find<CLobbyTicketLayer>());

    buy("20000金币");
    game.tap("guanbi_01.png");
    ASSERT_FALSE(game.find<MallLayer>());
    game.waitForText("20005").advance(1).tap(Vec2{500, 350});
    // The 5 gold left and the 20000 bought make 20005, and one shot costs 10.
    game.waitUntil([this] { return game.account().gold == 19995; });
}

TEST_F(Purchase, ASkinIsBoughtAndPutOnWithoutLeavingTheTable) {
    const auto chooseFromMenu = [this](std::string_view item) { game.tap("ico_fanye.png").advance(0.5).tap(item); };
    // Without the skin that the player started with, the bag will hold the new one alone, so
    // `shiyong.png` below can mean no other.
    game.store().items.erase(game.store().bagOf(game.player()).front());
    game.sitDown();
    chooseFromMenu("btn_normal_common_04.png");
    game.tap("lab_daoju.png").saveScreenshot("shop-props");
    buy("金龙炮");
    EXPECT_TRUE(game.back().advance(0.5).find<FishGameScene>());
    EXPECT_FALSE(game.cannonWears(12));

    chooseFromMenu("btn_normal_common_06.png");
    game.waitForText("金龙炮")
        .tap("shiyong.png")
        .waitForPicture("shiyongzhong.png")
        .saveScreenshot("bag-at-table")
        .back();
    game.waitUntil([this] { return game.cannonWears(12); }).saveScreenshot("skin");
    EXPECT_EQ(game.store().skinOf(game.player()), 12);
}

TEST(Mall, AnOrderThatNamesNoOrderEndsTheWaitAtOnce) {
    Customer game;
    CannedWebServer web{CannedWebServer::relayingTo(game.servers.webPort())};
    // This reply has no "oid", while requests for other pages still go through to the real server.
    web.answer("qihu_order.html", {.body = R"({"ret":0,"mz":2000,"url":"http://127.0.0.1/pay"})"});
    game.sendRequestsTo(web.port());

    game.tap("shop.png").tapText("20000金币").waitForText(text("recharge_fail"), 1).saveScreenshot("shop-no-order");
    EXPECT_FALSE(game.find<HttpLoadingLayer>());
    game.tapText(text("btn_title_confirm"));
    EXPECT_TRUE(game.find<MallLayer>());
    EXPECT_EQ(game.account().gold, 10000);
}

TEST(Mall, ShowsPricesAndValiditiesInTheirUnits) {
    struct Case {
        int fen, seconds;
        const char *price, *validity;
    };
    Customer game;
    // Prices are counted in fen, in the field `yuan` too: 1280 shows as ￥12.8. A validity is cut
    // down to whole units of the largest that fits, so 3599 seconds give 59 minutes, 172799 give 1
    // day, and less than a minute gives an empty text.
    for (const Case& offer : {Case{600, 59, "￥6", ""}, Case{50, 3599, "￥0.5", "59分钟"},
                              Case{1280, 3600, "￥12.8", "1小时"}, Case{100, 172799, "￥1", "1天"}}) {
        GameGoods goods;
        goods.goods.push_back({.yuan = offer.fen, .type = 5, .validTime = offer.seconds, .min = "鱼叉"});
        CommonGlobal::getInstance()->setGameGoodsInfo(goods);
        game.tap("shop.png").tap("lab_daoju.png");
        EXPECT_TRUE(game.showsIn<TableView>(offer.price)) << offer.price;
        EXPECT_TRUE(game.showsIn<TableView>(offer.validity)) << offer.validity;
        game.back();
    }
}

TEST(Mall, LeadsToTheTicketRoomsAndOffersCodesOnlyWhenTheServerDoes) {
    Customer game;
    // An empty version record is what leaves out the button for codes.
    CommonGlobal::getInstance()->setGameVersionInfo({});
    game.tap("shop.png").saveScreenshot("shop-without-codes");
    EXPECT_FALSE(game.shows("btn_duihuanma.png"));
    EXPECT_TRUE(game.tap("ticket_help.png").find<CLobbyTicketLayer>());
}

TEST(RedeemCode, PaysOnce) {
    Customer game;
    const auto typeCode = [&](std::string_view code) { game.tap(game.find<EditBox>()).enter(code); };
    game.tap("shop.png").tap("btn_duihuanma.png").saveScreenshot("redeem");
    typeCode("88a888");
    // One letter is enough to empty the box, so the digits around it do not stay either.
    EXPECT_EQ(game.find<EditBox>()->text(), "");

    // However the text got into the box, only digits are sent.
    game.find<EditBox>()->setText("../1");
    game.tap("btn_lingqu.png");
    game.readMessage(text("enter_exchangecode"));

    typeCode("888888");
    game.tap("btn_lingqu.png").waitForText("获得").saveScreenshot("redeemed").tap("btn_queding_01.png");
    EXPECT_FALSE(game.find<ExchangeLayer>());
    EXPECT_TRUE(game.showsIn<MallLayer>("18888"));

    game.tap("btn_duihuanma.png");
    typeCode("888888");
    // The code paid 8888 on top of 10000. Trying it twice more is refused both times and leaves
    // the 18888 as they are.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.tap("btn_lingqu.png");
        game.readMessage("已经用过了");
    }
    EXPECT_EQ(game.account().gold, 18888);
}

}  // namespace
