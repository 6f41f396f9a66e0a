// What the lobby gives a player besides its rooms: settings, online rewards, notices, and the VIP pages and rebate.
#include <gmock/gmock.h>

#include "Classes/support/Journey.h"
#include "Utils/AudioManager.h"
#include "Utils/share/ShareFriend.h"
#include "activity/VipNotices.h"
#include "common/CommonGlobal.h"
#include "engine/io/Files.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Slider.h"
#include "kits/share/ShareView.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/notices/CRollNoticeLayer.h"
#include "lobby/online/OnlineReceive.h"
#include "lobby/vip/RestitutionLayer.h"
#include "shop/mall/MallLayer.h"

namespace {

// Signs in and enters the lobby for each test. Both steps are separate, because some tests enter
// the lobby anew within the same login.
class LobbyPerks : public testing::Test {
protected:
    void signIn(const Journey::Arrangement& arrange = {}) {
        game.signIn(arrange);
        // Cleared after the sign-in and before the lobby is created, so that the new scene starts
        // from this value.
        CommonGlobal::getInstance()->editLoginProt().popupActLayout = 0;
        GameApplication::getInstance()->scheduleKeepAlive();
        enterLobby();
    }
    void enterLobby() {
        Stage::get().replaceScene(FishLobbyScene::create());
        game.step(2);
    }

    /// The picture in the camera folder shows that point of the screen in that colour, so it is upright.
    void expectInCamera(const std::string& file, Vec2 point, Colour colour) {
        const auto png = Files::get().read(Files::get().devicePath("/sdcard/DCIM/Camera/" + file));
        const Image picture = Image::decode(png.value()).value();
        ASSERT_EQ(picture.size(), windowSize());
        // The point counts from the bottom of the screen and the picture's rows from the top. In a
        // picture 640 high, y = 10 is row 630; an upside-down picture would have that colour near
        // row 10.
        EXPECT_EQ(picture.at(static_cast<int>(point.x), picture.height() - static_cast<int>(point.y)), colour);
        EXPECT_EQ(kits::ShareKit::get().lastContent().at("image"), "/sdcard/DCIM/Camera/" + file);
    }
    // The red square covers 20 by 20 units in the corner, so the point {10, 10} that the tests
    // check is its middle. Its z of 2000 is there to keep it above windows, and it has to be added
    // before the picture is taken.
    void markTheLowerLeft() { game.scene()->add(ColourLayer::create(ui::red), {.z = 2000})->setContentSize({20, 20}); }

    Journey game;
};

TEST_F(LobbyPerks, TheSlidersSetTheVolumesAndRememberThem) {
    signIn();
    game.tap("bt_sz.png");
    const auto sliders = game.findAll<Slider>();
    ASSERT_EQ(sliders.size(), 2);
    EXPECT_FLOAT_EQ(sliders[1]->value(), 0.5);

    // The drag begins at the slider's middle, where a value of 0.5 puts the thumb, and runs far
    // enough to the left to reach 0. The second slider must stay as it was.
    const Vec2 thumb = sliders[0]->toWorld(sliders[0]->centre());
    game.drag(thumb, thumb - Vec2{300, 0});
    game.saveScreenshot("settings");
    EXPECT_FLOAT_EQ(AudioManager::getInstance()->getBackgroundVolumn(), 0);
    EXPECT_FLOAT_EQ(AudioManager::getInstance()->getSoundEffectVolumn(), 0.5);

    // Closing and opening again builds the window anew, so its slider shows the remembered volume
    // and not its own last position.
    game.tap("guanbi_01.png").tap("bt_sz.png");
    EXPECT_FLOAT_EQ(game.findAll<Slider>().at(0)->value(), 0);
}

TEST_F(LobbyPerks, AMinuteOnlineEarnsTheFirstRewardAndStartsTheNext) {
    signIn();
    const std::int64_t before = game.account().gold;
    // Five seconds in, the reward can't be claimed yet; the 61 seconds that follow carry the
    // player past the minute.
    game.advance(5, 0.5).tap("icon_normal_award.png");
    EXPECT_FALSE(game.shows("btn_lingqu.png"));
    game.advance(61, 0.5);
    game.saveScreenshot("online-due");

    game.tap("btn_lingqu.png").waitFor<CongratulationsLayer>();
    EXPECT_TRUE(game.shows("btn_yilingqu.png"));
    game.tap("btn_queding_01.png");
    EXPECT_FALSE(game.find<OnlineReceive>());
    EXPECT_EQ(game.account().gold, before + 500);
    // The next reward counts down from three minutes, and 180 more seconds bring it to its end.
    game.waitForText("02:55");
    game.saveScreenshot("online-counting");

    game.advance(180, 0.5).waitForText(text("dianjilingqu"));
    game.saveScreenshot("online-waiting");
    game.tap("icon_normal_award.png");
    game.saveScreenshot("online-second");
}

TEST_F(LobbyPerks, NoticesRollOnceAndMailIsAnnouncedWithinAMinute) {
    signIn();
    game.waitForText("【公告】").advance(11, 0.5);
    game.saveScreenshot("notice");
    game.advance(20, 0.5).waitForText("【比赛】", 20).advance(90, 0.5);
    EXPECT_FALSE(game.find<CRollNoticeLayer>());

    game.store().sendMail(game.player(), {.title = "一份心意", .reward = {.gold = 1}});
    // Advances one second at a time and stops as soon as the notice bar appears, or after 65
    // seconds. Running out of time fails nothing here; the text expected below does.
    for (int second = 0; second < 65 && !game.find<CRollNoticeLayer>(); ++second) game.advance(1, 0.5);
    game.advance(5, 0.5);
    EXPECT_TRUE(game.showsText("一份心意"));
}

TEST_F(LobbyPerks, TheVipPagesOpenAtThePlayersLevel) {
    signIn([](server::Account& account) {
        account.vipLevel = 2;
        account.paidFen = 11'000;
    });
    game.tap("vip_tubiao.png");
    game.saveScreenshot("vip-pages");
    // The 11'000 fen paid are 110 yuan, and the 90 in the text are what is still to be paid for
    // level 3, 200 in all.
    EXPECT_TRUE(game.showsText(text("vip_level_up", 2, 90, 3)));
    // Pages count from 0, so level 2 is on page 1 of 0 to 5. It has an arrow on either side, which
    // with the lobby's two makes four; on page 0 the arrow back is gone and three remain.
    EXPECT_EQ(game.find<PageView>()->currentPage(), 1);
    EXPECT_EQ(game.find<PageView>()->pageCount(), 6);
    EXPECT_EQ(game.findPictures("ico_fanye.png").size(), 4) << "two are the lobby's";

    game.drag(ui::windowCentre(), ui::windowCentre() + Vec2{200, 0}).advance(0.5);
    EXPECT_EQ(game.find<PageView>()->currentPage(), 0);
    EXPECT_EQ(game.findPictures("ico_fanye.png").size(), 3);
    game.tap("shangdian_anniu.png").waitFor<MallLayer>().back();
    EXPECT_FALSE(game.tap("queren.png").find<PageView>());
}

TEST_F(LobbyPerks, TheRebateIsShownOnceALoginAndSharedAsAPicture) {
    const auto withRebate = [](server::Account& account) {
        account.rebateToday = 15'000;
        account.rebateLeft = 60'000;
    };
    signIn(withRebate);
    game.saveScreenshot("rebate");
    EXPECT_TRUE(game.showsText("15000") && game.showsText("60000"));

    markTheLowerLeft();
    game.tap("weixin.png").waitFor<kits::ShareView>();
    game.saveScreenshot("rebate-share");
    expectInCamera("vip_restitution_share.png", {10, 10}, ui::red);
    game.back().waitForText("分享取消");
    EXPECT_TRUE(game.find<RestitutionLayer>());

    // A new lobby within the same login must not show the rebate again, while a new login must.
    enterLobby();
    EXPECT_FALSE(game.find<RestitutionLayer>());
    signIn(withRebate);
    EXPECT_TRUE(game.find<RestitutionLayer>());
}

TEST_F(LobbyPerks, AShareResultClosesTheSnapshotUnlessItsSceneIsGone) {
    signIn();
    markTheLowerLeft();
    ui::openModal(ShareFriend::create("share.png"));
    game.saveScreenshot("snapshot");
    game.tap("weibo.png").waitFor<kits::ShareView>();
    expectInCamera("share.png", {10, 10}, ui::red);
    game.back().waitUntilGone<ShareFriend>();

    ui::openModal(ShareFriend::create("share.png"));
    game.tap("weixin.png").waitFor<kits::ShareView>();
    // Replaces the scene while the share view is still open, so the result comes back when the
    // snapshot that asked for it is gone. The test passes if that does no harm and the share view
    // closes.
    enterLobby();
    game.back().waitUntilGone<kits::ShareView>();
}

TEST_F(LobbyPerks, AVipRoomTurnsAnOrdinaryPlayerAway) {
    signIn();
    // Brings the VIP room's card into view, as it lies to the right of what the lobby shows at
    // first.
    game.drag({950, 320}, {150, 320});
    game.advance(1).tap("room_06.png");
    game.saveScreenshot("vip-only");
    EXPECT_TRUE(game.shows("wenxintishi_vip_tishiqun.png"));
    EXPECT_FALSE(game.tap("btn_queding.png").find<VipNoRechargeTipLayer>());
}

}  // namespace
