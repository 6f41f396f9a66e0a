// What a player is offered at the table: the flash sale, and in a VIP room the players' group.
#include <gmock/gmock.h>

#include "Classes/support/Journey.h"
#include "Classes/support/RecordingJava.h"
#include "activity/CVipTipsLayer.h"
#include "activity/SecKillLayer.h"
#include "activity/VipNotices.h"
#include "common/CommonGlobal.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/login/LoginAndRegistScene.h"
#include "room/scene/FishGameScene.h"

namespace {

class TableOffers : public testing::Test {
protected:
    void sitDownIn(std::string_view room, const Journey::Arrangement& arrange) {
        game.waitFor<LoginAndRegistScene>();
        game.signIn(arrange);
        // Keeps the activity centre from popping up over the lobby. It is set after signing in,
        // which fills the login data, and before the lobby is made.
        CommonGlobal::getInstance()->editLoginProt().popupActLayout = 0;
        Stage::get().replaceScene(FishLobbyScene::create());
        game.step();
        // A card beyond the right edge is brought in by dragging the row 800 to the left.
        if (!game.shows(room)) game.drag({950, 320}, {150, 320}).advance(1, 0.1);
        game.tap(room).waitFor<FishGameScene>().advance(1, 0.1);
    }
    /// The first room's shots cost 10, and its sale is offered at 500.
    void spendDownToTheSale(int paidFen) {
        // One shot takes 510 down to 500, the point of the offer. The press is held until the sale
        // appears.
        sitDownIn("room_01.png", [=](server::Account& account) {
            account.gold = 510;
            account.paidFen = paidFen;
        });
        game.press(ui::windowCentre()).waitFor<SecKillLayer>().release();
    }

    Journey game{{.fromTheStart = true}};
};

TEST_F(TableOffers, WhoNeverPaidAndDeclinesTheSaleHearsOfVipAndIsNotAskedAgain) {
    spendDownToTheSale(0);
    game.saveScreenshot("flash-sale");
    EXPECT_TRUE(game.showsText(text("seckill_content", 2, 50'000)));

    game.tap("guanbi_01.png");
    game.saveScreenshot("flash-sale-declined");
    EXPECT_TRUE(game.shows("vip_huodongtishi.png"));

    // Firing goes on for three more seconds with the gold already down at the mark, and the sale
    // must not return.
    game.tap("btn_queding.png").press(ui::windowCentre()).advance(3, 0.1).release();
    EXPECT_FALSE(game.find<SecKillLayer>());
}

TEST_F(TableOffers, AcceptingTheSaleOrdersItsGoods) {
    // A player who has paid before gets the sale too, but no hint about VIP after it.
    spendDownToTheSale(200);
    game.tap("btn_queding.png").step(5);
    const auto orders = game.store().orders.select("WHERE player = ?", {game.player()});
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.front().fen, 600);
    EXPECT_FALSE(game.find<SecKillLayer>() || game.find<VipNoRechargeTipLayer>());
}

TEST_F(TableOffers, AVipRoomInvitesToTheGroup) {
    sitDownIn("room_06.png", [](server::Account& account) { account.vipLevel = 1; });
    game.saveScreenshot("vip-room");
    // Made only now, so that it records nothing but what the button calls: a single opening of the
    // group's page, with no dialog in between.
    RecordingJava java;
    EXPECT_FALSE(game.tap("btn_wenxintishi.png").find<CVipTipsLayer>());
    EXPECT_THAT(java.takeCalls(), testing::ElementsAre("openWeb(" + setting("vip_group_url") + ")"));
}

}  // namespace
