/*
 * Plays through visits to a table as a player would, by taps, touches and waits on what the screen
 * shows. Each test signs in and enters a room, then compares the screen and the game's own state
 * with the account on the server. Whatever a test needs to be nearly true, such as a level or a
 * task, is set on the server before the room is entered, while changes of gold during play go
 * through the store.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "Classes/support/Journey.h"
#include "Utils/AudioManager.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "common/CommonGlobal.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/Slider.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/login/LoadingScene.h"
#include "lobby/online/OnlineReceive.h"
#include "proxy/PriorEnterRoomSocketProxy.h"
#include "room/hud/GameUILayer.h"
#include "room/hud/LevelUpLayer.h"
#include "room/match/Diplomas.h"
#include "room/match/IntroduceLayer.h"
#include "room/scene/FishGameScene.h"
#include "room/scene/GameLoadingScene.h"
#include "shop/bag/PackageLayer.h"
#include "shop/mall/MallLayer.h"
#include "ui/Ui.h"
#include "ui/widgets/RankRow.h"

namespace {

constexpr int firstRoom = 1;
constexpr int matchRoom = 7;

// Goes to the room without passing through the lobby's screens. It needs a signed-in player, and
// returns half a second after the table has appeared, in frames of 0.05 seconds.
void enter(Journey& game, int room) {
    // What the screens before the lobby would have done.
    LoadingScene::loadTableArt();
    GameApplication::getInstance()->scheduleKeepAlive();

    PriorEnterRoomSocketProxy::getInstance()->CheckRoom(room, game.player());
    game.waitFor<FishGameScene>().advance(0.5, 0.05);
}

// Changes the server's side only; the game goes on showing the old gold until it asks again.
void setGold(Journey& game, std::int64_t gold) {
    game.store().edit(game.player(), [gold](server::Account& account) { account.gold = gold; });
}

/// Up to the loading scene.
void outgrowTheFirstRoom(Journey& game) {
    enter(game.signIn(), firstRoom);
    setGold(game, 600'000);
    // Asks for the gold that was just set. Waiting for the number to appear makes sure that the
    // tap at the table comes when the game already knows of it.
    FishSocketUtil::getInstance()->updateGoldInfo();
    game.waitForText("600000").tap(Vec2{500, 350}).waitForText(text("coin_toobig"));
    game.tapText(text("btn_title_confirm")).waitFor<GameLoadingScene>();
}

}  // namespace

TEST(AtTheTable, TheMenuLeadsToSettingsEffectsBagShopAndOut) {
    Journey game;
    enter(game.signIn(), firstRoom);
    const std::int64_t gold = game.account().gold;
    game.tap(windowSize().at(Anchor::right) + Vec2{-40, 60}).advance(0.3);
    EXPECT_EQ(game.findPictures("btn_normal_common_04.png").size(), 1) << "the shop, and no console";
    game.tap(windowSize().at(Anchor::right) + Vec2{-10, 0});

    game.tap("btn_normal_common_02.png");
    const Rect slider = game.findAll<Slider>().front()->worldBounds();
    // The drag goes on to the window's left edge, beyond the slider's end, so that the volume is
    // exactly 0 and not merely close to it.
    game.drag(slider.centre(), {0, slider.centre().y}).back();
    EXPECT_EQ(AudioManager::getInstance()->getBackgroundVolumn(), 0);

    game.tap("btn_normal_common_07.png");
    EXPECT_TRUE(Store::get().getBool(showEffectKey));

    game.tap("btn_normal_common_06.png").waitFor<PackageLayer>();
    game.back().tap("btn_normal_common_04.png").waitFor<MallLayer>().advance(0.3);
    EXPECT_FALSE(game.back().shows("btn_normal_common_01.png")) << "the shop closed the menu";
    EXPECT_EQ(game.account().gold, gold) << "no tap fired a shot";

    // Leaving the shop closed the menu too, so it has to be opened again before its exit button
    // can be tapped.
    game.tap("ico_fanye.png").advance(0.3).tap("btn_normal_common_01.png").tapText(text("btn_title_confirm"));
    game.waitFor<FishLobbyScene>();
}

TEST(AtTheTable, AFreezeIsPaidForAnnouncedAndThaws) {
    Journey game;
    enter(game.signIn(), firstRoom);
    const server::Account before = game.account();
    game.advance(5, 0.1).tap("btn_dingping.png");
    game.tapText(text("btn_title_confirm")).waitForText(before.nickname).advance(1.5, 0.1);
    EXPECT_EQ(game.account().gold, before.gold - 200);

    // The 1.5 seconds since the announcement come on top of the freeze's full length, so it must
    // be over by now, whatever length the catalog gives it.
    game.advance(server::catalog().freezeSeconds, 0.25);
    for (const char* part : {"bd-01.png", "lab_daojishidikuang.png", "lab_wanjiadingping.png"})
        EXPECT_FALSE(game.shows(part)) << part;
}

TEST(AtTheTable, AFreezersNicknameKeepsToTheBannerOnOneLineAtItsOwnSize) {
    Journey game;
    // Each part of the name could spoil the banner: the line break and the tab its single line,
    // the length its width, and the fish is a character of four bytes in UTF-8.
    game.signIn([](server::Account& account) { account.nickname = "🐟海\n底\t捞月亮的那位深夜不睡觉的渔夫大人"; });
    enter(game, firstRoom);
    game.advance(5, 0.1).tap("btn_dingping.png");
    game.tapText(text("btn_title_confirm")).waitForText("发动了定屏技能！");

    game.saveScreenshot("freeze-banner-long-nickname");
    const Node* banner = game.findPictures("lab_wanjiadingping.png").front();
    // Counted so that the test cannot pass by finding no label on the banner at all.
    int seen = 0;
    for (const Label* label : game.findAll<Label>()) {
        if (label->parent() != banner) continue;
        ++seen;
        const Rect bounds = label->worldBounds();
        // One character at the same font size gives the height to expect. A second line would make
        // the label taller, and scaling it down to fit would make it lower.
        const float oneLine = ui::label("定", label->style().size)->height();
        EXPECT_FLOAT_EQ(bounds.size.height, oneLine) << label->text() << " is one line at its own size";
        EXPECT_GE(bounds.left(), banner->worldBounds().left()) << label->text();
        EXPECT_LE(bounds.right(), banner->worldBounds().right()) << label->text();
    }
    EXPECT_GT(seen, 0);
}

TEST(AtTheTable, AMatchIsPlayedToItsRanksAndADiplomaThatCanBeShared) {
    Journey game{{.window = {1024, 768}}};
    enter(game.signIn(), matchRoom);
    EXPECT_FALSE(game.shows("btn_dingping.png"));
    game.tapText(text("match_desc")).waitFor<IntroduceLayer>();
    EXPECT_TRUE(game.showsText("比赛规则"));

    game.back().advance(4, 0.1).press({500, 350}).advance(6, 0.04).release();
    game.tapText(text("match_rank")).waitFor<RankRow>().tap("btn_shuaxin.png").waitUntilGone<LoadingLayer>();
    EXPECT_EQ(game.findAll<RankRow>().size(), 4);

    // The 4 and 6 seconds above count as well, so at least 181 seconds pass at the table before
    // the result is awaited. Frames of a whole second keep that short.
    game.back().advance(171, 1).waitFor<MatchScoreResultTipLayer>();
    const Vec2 onRibbon =
        game.findPictures("biaoti_miaoshadikuang.png").front()->worldBounds().centre() - Vec2{110, 10};
    // Read before the share dialog opens, as that could cover the ribbon.
    const Colour ribbon = game.pixel(onRibbon);

    game.tap("weixin.png").waitForText("分享到微信朋友圈").advance(0.5, 0.1);
    // Four levels above the writable path lies the root under which Android has its sdcard folder,
    // and the journey's files are laid out alike.
    std::ifstream file{Files::get().writablePath() + "../../../../sdcard/DCIM/Camera/match_result_share.png",
                       std::ios::binary};
    const auto picture = Image::decode(std::string{std::istreambuf_iterator<char>{file}, {}});
    ASSERT_TRUE(picture);
    // Pixels of the picture per unit of the window, since the two need not be the same size.
    const float density = picture->size().width / windowSize().width;
    // The window counts y from the bottom and the picture its rows from the top. With a window 640
    // high and a density of 2, y = 400 is row 480; a picture saved upside down would show another
    // place there.
    const Colour saved = picture->at(static_cast<int>(onRibbon.x * density),
                                     static_cast<int>((windowSize().height - onRibbon.y) * density));
    // The three channels' differences are added up, so 10 + 10 + 9 still passes and 10 + 10 + 10
    // does not.
    EXPECT_LT(std::abs(saved.r - ribbon.r) + std::abs(saved.g - ribbon.g) + std::abs(saved.b - ribbon.b), 30)
        << "upright";

    game.tapText("分享").waitForText("分享成功").advance(3, 0.5);
    // A finished share leaves the diploma open, which lets the test try the second service;
    // cancelling there leads to the lobby.
    EXPECT_TRUE(game.find<Diploma>());
    game.tap("weibo.png").waitForText("分享到新浪微博").advance(0.5, 0.1).tapText("取消").waitFor<FishLobbyScene>();
    EXPECT_EQ(CommonGlobal::getInstance()->getLoginProt().coin, game.account().gold);
}

TEST(AtTheTable, ACatchRaisesTheLevelAndCompletesTheDailyTask) {
    Journey game;
    // One point short of level 2, whose threshold is at index 1, so that the first catch that
    // gives experience is enough.
    game.signIn([](server::Account& account) { account.exp = server::catalog().levels[1].exp - 1; });
    const server::Task& task = server::catalog().tasks.front();
    // One short as well: a single catch of the right kind completes the task.
    game.store().setProgress(game.player(), task, task.count - 1);
    enter(game, firstRoom);
    EXPECT_TRUE(game.showsText(formatted("%d/%d", task.count - 1, task.count)));

    game.press({500, 350}).waitFor<LevelUpLayer>(60);
    EXPECT_EQ(CommonGlobal::getInstance()->getLoginProt().level, 2);

    // The touch from above is still down, so the shooting goes on. Which fish is caught and when
    // is not fixed, hence up to 200 rounds of one second that end as soon as the task is rewarded.
    for (int second = 0; second < 200 && !game.find<CongratulationsLayer>(); ++second) game.advance(1, 0.04);
    game.release().advance(6, 0.25).saveScreenshot("task-done").tap("btn_queding_01.png");
    EXPECT_TRUE(game.shows("fish_encyclopedia_fish_1012.png")) << "the next task";
    EXPECT_FALSE(game.find<LevelUpLayer>());
}

TEST(AtTheTable, AnOnlineRewardIsPaidToTheSeat) {
    Journey game;
    enter(game.signIn(), firstRoom);
    const std::int64_t gold = game.account().gold;
    game.advance(65, 1).waitForText(text("dianjilingqu")).tap("icon_normal_award.png").saveScreenshot("online-reward");
    game.tap("btn_lingqu.png").waitFor<CongratulationsLayer>().tap("btn_queding_01.png");

    EXPECT_FALSE(game.find<OnlineReceive>());
    EXPECT_FALSE(game.showsText(text("dianjilingqu")));
    // The sum holds only because this test never shoots, as shots are paid from the same gold.
    EXPECT_TRUE(game.showsText(std::to_string(gold + 500)));
}

TEST(AtTheTable, ARedeemedCodeIsAnnouncedAndPaidToTheSeat) {
    Journey game;
    enter(game.signIn(), firstRoom);
    const auto redeem = [&game] {
        game.tap("btn_duihuanma.png");
        game.tap(game.find<EditBox>()).enter("888888").tap("btn_lingqu.png");
    };
    game.tap("ico_fanye.png").advance(0.3).tap("btn_normal_common_04.png");
    redeem();
    game.waitFor<CongratulationsLayer>().saveScreenshot("redeemed-at-table").tap("btn_queding_01.png");
    EXPECT_FALSE(game.find<EditBox>());
    // The seat keeps its own count of gold, which has to follow the payment to the account.
    EXPECT_EQ(game.find<FishGameScene>()->getPlayerSeatMap().at(0).golden(), game.account().gold);

    // The shop is still open behind the closed reward, so the same code can be entered again at
    // once. This time a dialog answers it.
    redeem();
    game.waitFor<CommonDialog>();
}

TEST(AtTheTable, APlayerWhoOutgrowsTheRoomIsMovedToARicherOne) {
    Journey game;
    outgrowTheFirstRoom(game);
    game.saveScreenshot("loading").waitFor<FishGameScene>().advance(1, 0.1);
    EXPECT_TRUE(game.showsText("600000"));
    EXPECT_EQ(CommonGlobal::getInstance()->getCurrentRoomId(), 4);
}

TEST(AtTheTable, AMoveThatTheServerRefusesEndsInTheLobby) {
    Journey game;
    outgrowTheFirstRoom(game);
    // The game has already decided to move, on the strength of 600000 gold. Taking the gold away
    // while the loading scene is up makes the server refuse the room.
    setGold(game, 10);
    game.waitForText("您的金币不够进入这个房间。").back().waitFor<FishLobbyScene>();
}
