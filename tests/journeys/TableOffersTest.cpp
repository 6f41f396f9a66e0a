// What a player is offered at the table: the flash sale, and in a VIP room the players' group.
#include <gmock/gmock.h>

#include "Classes/support/Journey.h"
#include "activity/CVipTipsLayer.h"
#include "activity/SecKillLayer.h"
#include "activity/VipNotices.h"
#include "common/CommonGlobal.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/rooms/RoomGate.h"
#include "room/scene/FishGameScene.h"

namespace {

class TableOffers : public testing::TestWithParam<Size> {
protected:
    void sitDownIn(int room, const Journey::Arrangement& arrange) {
        game.signIn(arrange);
        Stage::get().replaceScene(FishLobbyScene::create());
        game.step();
        RoomGate::EnterRoom(room);
        game.waitFor<FishGameScene>().advance(1, 0.1);
    }
    /// The first room's shots cost 10, and its sale is offered at 500.
    void spendDownToTheSale(int paidFen) {
        sitDownIn(1, [=](server::Account& account) {
            account.gold = 510;
            account.paidFen = paidFen;
        });
        game.press(ui::windowCentre()).waitFor<SecKillLayer>().release();
    }
    void look(const std::string& name) { game.saveScreenshot(formatted("%s-%.0f", name, GetParam().width)); }

    Journey game{{.window = GetParam()}};
};

TEST_P(TableOffers, WhoNeverPaidAndDeclinesTheSaleHearsOfVipAndIsNotAskedAgain) {
    spendDownToTheSale(0);
    look("flash-sale");
    EXPECT_TRUE(game.showsText(text("seckill_content", 2, 50'000)));

    game.tap("guanbi_01.png");
    look("flash-sale-declined");
    EXPECT_TRUE(game.shows("vip_huodongtishi.png"));

    game.tap("btn_queding.png").press(ui::windowCentre()).advance(3, 0.1).release();
    EXPECT_FALSE(game.find<SecKillLayer>());
}

TEST_P(TableOffers, AcceptingTheSaleOrdersItsGoods) {
    spendDownToTheSale(200);
    game.tap("btn_queding.png").step(5);
    const auto orders = game.store().orders.select("WHERE player = ?", {game.player()});
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.front().fen, 600);
    EXPECT_FALSE(game.find<SecKillLayer>() || game.find<VipNoRechargeTipLayer>());
}

TEST_P(TableOffers, AVipRoomInvitesToTheGroup) {
    sitDownIn(6, [](server::Account& account) { account.vipLevel = 1; });
    look("vip-room");
    EXPECT_FALSE(game.tap("btn_wenxintishi.png").find<CVipTipsLayer>());
    EXPECT_THAT(game.log(), testing::HasSubstr("openWeb"));
}

INSTANTIATE_TEST_SUITE_P(Windows, TableOffers, testing::Values(Size{1136, 640}, Size{960, 640}, Size{1024, 768}),
                         [](const auto& window) { return formatted("%.0f", window.param.width); });

}  // namespace
