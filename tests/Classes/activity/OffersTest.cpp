/*
 * Checks the flash sale, the VIP invitation and a notice inside a running test game. The player's
 * data lives in the CommonGlobal singleton, and the fixture holds a reference to it, so a test
 * changes the player by writing fields. The code under test then decides from these what to offer.
 */
#include <gmock/gmock.h>

#include "Classes/support/TestGame.h"
#include "activity/SecKillManager.h"
#include "activity/VipNotices.h"
#include "common/CommonGlobal.h"

namespace {

class Offers : public testing::Test {
protected:
    TestGame game;
    LoginProt& player = CommonGlobal::getInstance()->editLoginProt();
};

TEST_F(Offers, TheFlashSaleFollowsWhatThePlayerHasPaid) {
    GameGoods shop;
    shop.goods = {{.num = 12, .type = 3, .lower = 500}, {.num = 13, .type = 4, .lower = 500}, {.num = 14, .type = 4}};
    CommonGlobal::getInstance()->setGameGoodsInfo(shop);
    player.miaoshastate = 1;

    // Nothing paid, or less, gives item 12; 1 to 5000 gives 13, not the later 14 of the same type;
    // 5001 gives none.
    for (const auto& [paid, goods] : {std::pair{-1, 12}, {0, 12}, {1, 13}, {5000, 13}, {5001, 0}}) {
        player.total_charge_rmb = paid;
        SecKillManager sale;
        EXPECT_FALSE(sale.isDueAt(501));
        EXPECT_EQ(sale.isDueAt(500), goods != 0) << paid;
        EXPECT_EQ(sale.goods.num, goods);
    }

    player.total_charge_rmb = player.miaoshastate = 0;
    // Time 0 is the hard case, since goods left unfilled could match it with a zero lower.
    EXPECT_FALSE(SecKillManager{}.isDueAt(0));
}

TEST_F(Offers, EachPlayerDeclinesTheVipInvitationForThemselves) {
    const auto isInvited = [this](int playerId) {
        player.player_id = playerId;
        // Clears the earlier invitation, which find would otherwise report again.
        game.scene()->removeAllChildren();
        VipRechargeTipLayer::showUnlessDeclined();
        return game.find<VipRechargeTipLayer>() != nullptr;
    };
    ASSERT_TRUE(isInvited(1234));
    game.tap("tishi_dagoukuang.png").saveScreenshot("vip-invitation");
    EXPECT_FALSE(isInvited(1234));

    ASSERT_TRUE(isInvited(5678));
    // The second tap takes the tick back, so confirming closes the window without declining.
    game.tap("tishi_dagoukuang.png").tap("tishi_dagou.png").tap("btn_queding.png");
    EXPECT_FALSE(game.find<VipRechargeTipLayer>());
    EXPECT_TRUE(isInvited(5678));
}

TEST_F(Offers, ANoticeGoesWithoutThePicturesThatAreMissing) {
    game.scene()->add(VipNoRechargeTipLayer::create("", "no_such_picture.png"));
    EXPECT_FALSE(game.tap("btn_queding.png").find<VipNoRechargeTipLayer>());
}

}  // namespace
