/*
 * Exchanges tickets for gifts through the game's windows and compares the outcome with the orders
 * and the account on the server. One fixture starts in the gift exchange and fills in the form box
 * by box; the other reaches the same exchange through the shop, from the lottery or from the daily
 * tasks. Some tests change the game's own copy of the data in `CommonGlobal` rather than the
 * server's.
 */
#include "Customer.h"
#include "activity/centre/ActivityLayer.h"
#include "activity/centre/DailyTasksLayer.h"
#include "activity/lottery/CTurntableSystem.h"
#include "catalog/Catalog.h"
#include "lobby/rooms/CLobbyTicketLayer.h"
#include "shop/gifts/GiftExchange.h"
#include "shop/gifts/GiftExchangePlayerInfo.h"
#include "shop/mall/MallLayer.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

class Gifts : public testing::Test {
protected:
    // The values index the edit boxes as `findAll` yields them, so their order has to match that
    // of the form.
    enum Box { name, phone, email, address };

    Gifts() { game.tap("telmoney.png").waitFor<GiftExchange>(); }

    void edit(Box box) { game.tap(game.findAll<EditBox>().at(box)); }
    void fillIn(Box box, std::string_view entry) {
        game.findAll<EditBox>().at(box)->setText("");
        edit(box);
        game.enter(entry);
    }
    void send() { game.tap("duihuan_anniu.png"); }
    void expectRefusal(std::string_view gift, std::string_view key) {
        game.tapText(gift);
        game.readMessage(text(key));
        EXPECT_FALSE(game.find<GiftExchangePlayerInfo>());
    }

    Customer game{[](server::Account& account) { account.tickets = 290000; }};
};

TEST_F(Gifts, TicketsBecomeAGiftSentToAChineseAddress) {
    // The ampersand and the spaces inside the address must reach the order unchanged, while the
    // blanks around the name are cut off.
    const std::string street = "浙江省杭州市西湖区珊瑚路88号蓝湾花园3幢2单元501室 & 后门";
    game.saveScreenshot("gifts").tapText("10元充值卡");
    fillIn(address, street);
    fillIn(name, " 欧阳小鱼 ");
    fillIn(phone, "13800138000");
    // What is typed here is given up by going back, so the address stays the one entered first.
    edit(address);
    game.type("不算").back();
    fillIn(email, "yu@example.com");
    game.saveScreenshot("gift-form");
    send();
    game.waitForText("成功兑换").tap("btn_queding_01.png");

    const auto orders = game.store().giftOrders.select();
    ASSERT_EQ(orders.size(), 1U);
    EXPECT_THAT((std::array{orders[0].name, orders[0].mobile, orders[0].email, orders[0].address}),
                testing::ElementsAre("欧阳小鱼", "13800138000", "yu@example.com", street));
    EXPECT_EQ(game.account().tickets, 190000);
    EXPECT_TRUE(game.showsIn<GiftExchange>("190000"));
    EXPECT_TRUE(game.showsText(text("today_inventory", 49)));

    // The first gift cost 100000 of the 290000 tickets. The 190000 left are too few for the
    // second, whose form does open with 290000 in the next test.
    expectRefusal("10元充值卡", "already_redeemed");
    expectRefusal("30元充值卡", "ticket_too_little");
}

TEST_F(Gifts, TheFormSaysWhatIsWrongOrMissing) {
    struct Case {
        Box box;
        const char *wrong, *message, *right;
    };
    game.tapText("30元充值卡");
    fillIn(name, "  ");
    // Each round sends the form to see what it asks for next, then enters something wrong and
    // something that passes. The address stays empty throughout, so two rounds are asked for it.
    // Six characters are the most for a name. The seven characters in the phone box take 21 bytes
    // in UTF-8, one more than the 20 digits that pass.
    for (const auto& [key, entry] :
         {std::pair{"enter_name", Case{name, "一二三四五六七", "名称不能超过6个字", "一二三四五六"}},
          {"enter_tele", Case{phone, "138-0013", "请输入正确电话号码", "1"}},
          {"enter_address", Case{phone, "一三八零零一三", "电话号码不能超过20个字", "12345678901234567890"}},
          {"enter_address", Case{email, "yu@example", "请输入email地址", "yu@example.com.cn"}}}) {
        send();
        game.readMessage(text(key));
        fillIn(entry.box, entry.wrong);
        game.readMessage(entry.message);
        fillIn(entry.box, entry.right);
        EXPECT_FALSE(game.find<CommonDialog>()) << entry.right;
    }

    // With the address filled in, the phone number is what remains wrong. It is refused on entry
    // and again on sending, so no order is stored.
    fillIn(address, "珊瑚路88号");
    fillIn(phone, "138-0013");
    game.readMessage("请输入正确电话号码");
    send();
    game.readMessage("请输入正确电话号码");
    EXPECT_THAT(game.store().giftOrders.select(), testing::IsEmpty());
}

TEST_F(Gifts, BackClosesAMessageBeforeTheForm) {
    game.tapText("10元充值卡");
    fillIn(phone, "138-0013");
    game.waitForText("请输入正确电话号码").back();
    EXPECT_FALSE(game.find<CommonDialog>());
    ASSERT_TRUE(game.find<GiftExchangePlayerInfo>());
    EXPECT_FALSE(game.back().find<GiftExchangePlayerInfo>());
    EXPECT_TRUE(game.find<GiftExchange>());
}

TEST_F(Gifts, OneWithoutStockOrWithoutARecordIsOutOfStock) {
    auto& stock = CommonGlobal::getInstance()->getGiftExchangeInfo()->gifts;
    // Keeps a record for the first gift alone, so the second is refused for want of one and the
    // first for its stock of 0.
    stock.resize(1);
    stock.front().everyDayStock = 0;
    expectRefusal("10元充值卡", "inventory_deficiency");
    expectRefusal("30元充值卡", "inventory_deficiency");

    // No label may suffer from these: the smallest int would overflow if one were subtracted from
    // it, and 99 lies far beyond the single record.
    for (const int giftId : {std::numeric_limits<int>::min(), 0, 2, 99})
        game.find<GiftExchange>()->setInventroyTextById(giftId);
    EXPECT_TRUE(game.showsText(text("today_inventory", 0)));
    EXPECT_TRUE(game.showsText(text("today_inventory", 50)));
}

TEST_F(Gifts, OnlyOnePlatformOffersTheDisclaimer) {
    EXPECT_FALSE(game.shows("mianzeshengming_01.png"));
    CommonGlobal::getInstance()->editBaseGameInfo().platform = "4";
    // The constructor opened the window before the platform changed, so it is closed and opened
    // again.
    game.back()
        .tap("telmoney.png")
        .waitFor<GiftExchange>()
        .drag({800, 320}, {100, 320})
        .advance(1)
        .saveScreenshot("gifts-end");
    EXPECT_TRUE(game.showsText(text("iPhone")));
    EXPECT_TRUE(game.tap("mianzeshengming_01.png").saveScreenshot("disclaimer").showsText("1.本游戏中"));
}

// The shop that a window offers leads through the ticket rooms to the gift exchange, which takes the place of the
// shop and of that window rather than opening beneath it.
class GiftsThroughTheShop : public testing::TestWithParam<std::string_view> {
protected:
    void openShopOfTheLottery() {
        game.tap("choujiang.png").waitFor<CTurntableSystem>().waitUntilGone<HttpLoadingLayer>();
        CommonGlobal::getInstance()->getFreeWinningTimes()->free = 0;
        CommonGlobal::getInstance()->setWinningTipsStatus(false);
        game.tap("turntable/btn_kaishichoujiang.png").waitForText(text("msg_go_mall")).tapText("确定");
    }
    void openShopOfTheTasks() {
        game.tap("activity.png").waitFor<ActivityLayer>().tap("chakan.png").waitFor<DailyTasksLayer>();
        // The task tapped next is the last of the catalogue, so the list is flung to its end and
        // given time to come to rest.
        game.fling({500, 200}, {500, 450}).advance(3);
        game.tapText(server::catalog().tasks.back().text).waitForText(text("msg_go_mall")).tapText("确定");
    }

    Customer game{[](server::Account& account) {
        account.gold = 4999;
        account.tickets = 290000;
    }};
};

TEST_P(GiftsThroughTheShop, TakesThePlaceOfWhatLedThere) {
    if (GetParam() == "lottery") {
        openShopOfTheLottery();
    } else {
        openShopOfTheTasks();
    }
    game.waitFor<MallLayer>().tap("ticket_help.png").waitFor<CLobbyTicketLayer>();
    game.tap("wh_qianglipin.png").waitFor<GiftExchange>().waitUntilGone<HttpLoadingLayer>();
    game.saveScreenshot("gifts-from-" + std::string{GetParam()});

    EXPECT_TRUE(game.tapText("10元充值卡").find<GiftExchangePlayerInfo>());
    // The first step back closes the form and the second the exchange. None of the windows that
    // led there may then appear beneath it.
    game.back().back();
    EXPECT_FALSE(game.find<GiftExchange>());
    EXPECT_FALSE(game.find<CTurntableSystem>());
    EXPECT_FALSE(game.find<DailyTasksLayer>());
}

INSTANTIATE_TEST_SUITE_P(From, GiftsThroughTheShop, testing::Values("lottery", "tasks"));

}  // namespace
