// The online reward and the VIP window, on tables that the local server would never send.
#include <gmock/gmock.h>

#include "Classes/support/TestGame.h"
#include "common/CommonGlobal.h"
#include "engine/widget/PageView.h"
#include "lobby/online/LobbyOnlineRewardLayer.h"
#include "lobby/vip/CVipPrivilegeLayer.h"

namespace {

class Perks : public testing::Test {
protected:
    LobbyOnlineRewardLayer* addWidget(const std::vector<int>& conditions, std::vector<int> claims) {
        OnLineRewardInfo table;
        for (const int seconds : conditions) table.stages.push_back({.coin = 100, .condition = seconds});
        CommonGlobal::getInstance()->setOnlineRewardInfo(table);
        learn(player.online_reward, std::move(claims));
        game.scene()->removeAllChildren();
        return game.scene()->add(LobbyOnlineRewardLayer::create());
    }

    /// Returns how much of the bar is filled.
    float openVipWindow(int level, int paidYuan) {
        learn(player.vip_level, level);
        player.total_charge_rmb = paidYuan * 100;
        game.back();
        ui::openModal(CVipPrivilegeLayer::create());
        const auto bars = game.findPictures("jingdutiao_di.png");
        return bars.empty() ? 0 : bars.front()->children().front()->width() / bars.front()->width();
    }

    TestGame game{{.settings = {{"lobby_port", "1"}}}};
    LoginProt& player = CommonGlobal::getInstance()->editLoginProt();
};

TEST_F(Perks, TheCountdownEndsEvenWhenTheOnlineTimeJumpsPastIt) {
    addWidget({3725}, {0})->updateLayer();
    EXPECT_TRUE(game.showsText("62:05"));

    learn(player.today_online_time, 4'000'000);
    EXPECT_TRUE(game.advance(1).showsText(text("dianjilingqu")));
    const std::int64_t stoppedAt = player.today_online_time;
    game.advance(3);
    EXPECT_EQ(player.today_online_time, stoppedAt);
}

TEST_F(Perks, TheClockRunsAgainWhenTheServerHasCountedLess) {
    learn(player.today_online_time, 60'000);
    addWidget({60}, {0});
    game.advance(1);
    learn(player.today_online_time, 57'000);
    EXPECT_TRUE(game.advance(1).showsText("00:03"));
    game.waitForText(text("dianjilingqu"), 5);
}

TEST_F(Perks, ARewardTableOfAnyLengthShowsWhatItHas) {
    EXPECT_FALSE(addWidget({60}, {}));

    addWidget({60, 0}, {1, 0, 0, 0, 0});
    game.tap("icon_normal_award.png");
    EXPECT_EQ(game.findPictures("bg_10.png").size(), 2);
    EXPECT_EQ(game.findPictures("btn_yilingqu.png").size(), 1);

    addWidget({9, 9, 9, 9, 9, 9, 0}, {1, 1, 1, 1, 1, 1, 0});
    EXPECT_TRUE(game.tap("icon_normal_award.png").shows("btn_lingqu.png"));

    addWidget({60}, {1, 0});
    EXPECT_TRUE(game.showsText(text("tomorow_coming")));
    EXPECT_TRUE(game.tap("icon_normal_award.png").showsText(text("tomorow_Tips")));
}

TEST_F(Perks, AClaimThatFailsCanBeTriedAgain) {
    addWidget({0}, {0});
    game.tap("icon_normal_award.png");
    for (int attempt = 0; attempt < 2; ++attempt) game.tap("btn_lingqu.png").waitForText("服务器超时").back();
    EXPECT_FALSE(game.shows("btn_yilingqu.png"));
}

TEST_F(Perks, TheVipBarIsFilledOnlyWithinItself) {
    openVipWindow(3, 5);
    EXPECT_EQ(game.find<PageView>()->pageCount(), 0) << "an empty table";
    EXPECT_FALSE(game.shows("ico_fanye.png"));

    CommonGlobal::getInstance()->getVipConfig()->levels = {{.vipLevel = 1, .total = 10}, {.vipLevel = 2, .total = 50}};
    EXPECT_FLOAT_EQ(openVipWindow(0, 5), 0.5);
    EXPECT_TRUE(game.showsText(text("vip_level_up", 0, 5, 1)));
    EXPECT_FLOAT_EQ(openVipWindow(1, 20), 0.25);
    EXPECT_FLOAT_EQ(openVipWindow(1, 0), 0);
    EXPECT_FLOAT_EQ(openVipWindow(2, 50), 1);
    EXPECT_FLOAT_EQ(openVipWindow(1, 900), 1);
    EXPECT_TRUE(game.showsText("10000000"));
}

}  // namespace
