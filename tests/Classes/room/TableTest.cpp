/*
 * Acts out a game at the table: the scripted server seats the player and sends gold, fish and
 * results, the test presses and taps, and the checks read the commands sent and the nodes on the
 * screen. Reading the commands clears them, so a check covers the time since the one before it.
 * Gold and cannon level are set by messages from the server, not on the client. The room's cap and
 * the shop's goods are put in place before the player sits down.
 */
#include <gmock/gmock.h>

#include "Classes/support/ScriptedServer.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"
#include "http/records/Rewards.h"
#include "kits/lightning/LightningBolt.h"
#include "lobby/FishLobbyScene.h"
#include "room/scene/FishGameScene.h"
#include "room/table/FishGameLayer.h"
#include "room/table/Trophy.h"
#include "support/FilledPixels.h"

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

const Vec2 ownMuzzle{799, 41};
const Vec2 straightAhead{799, 400};
const Vec2 freezeButton{50, 412};
constexpr auto lowGoldMessage = "金币不足！ 请前往商城购买金币";
// A seat number that is left out means seat 0, which is the player's own. The robot's id does not
// fit in 32 bits, and the third seat is another person's. These are the three cases that decide
// whether this client reports a catch.
constexpr auto ownAndRobot =
    "seats {playerId: 77 battery: 1 golden: 1000} seats {playerId: 9000000000 seatNumber: 1 npc: true battery: 1}"
    "seats {playerId: 78 seatNumber: 2 battery: 1}";

class Table : public testing::Test {
protected:
    void hold(double seconds, Vec2 at = straightAhead) { game.press(at).advance(seconds).release(); }
    // The message names no seat and so goes to the player's own. It carries the level too: a call
    // without one puts the cannon back to level 1.
    void setGold(std::int64_t gold, int level = 1) {
        game.say(CMD_PLAYER_UPDATE, formatted("battery: %d golden: %d", level, gold));
    }

    ScriptedServer game;
};

}  // namespace

TEST_F(Table, AHeldFingerFiresAtTheCoolDownsPaceUpToTheBulletLimit) {
    game.sitDown().advance(1);
    // The cool-down allows five shots in this second. Bullets that hit nothing stay in play and
    // count against the limit of 20, so the five seconds that follow bring 15 more and not 25.
    hold(1);
    EXPECT_THAT(game.commands(), AllOf(SizeIs(5), Each("101002 1 799.00 400.00")));
    hold(5);
    EXPECT_THAT(game.commands(), SizeIs(15)) << "with no fish to hit, all 20 are still bouncing";
}

TEST_F(Table, TheShortestClickFiresButNotOnTheCannonsBase) {
    game.sitDown().advance(1);
    hold(0.5, ownMuzzle + Vec2{0, 30});
    EXPECT_THAT(game.commands(), IsEmpty());

    auto* layer = game.find<FishGameLayer>();
    // The touch begins and ends with no frame between, so the shot must not depend on an update
    // that finds the finger still down.
    layer->onTouchBegan({.location = straightAhead});
    layer->onTouchEnded({});
    EXPECT_THAT(game.commands(), SizeIs(1));
}

TEST_F(Table, AShotNeedsItsWholeCostEvenBeyond32Bits) {
    // Level 10 at a rate of 500,000,000 costs 5,000,000,000. One coin less fires nothing, and the
    // held finger brings up one dialog, not one for each attempt. Exactly the cost is enough.
    game.sitDown("validBatterys: [1, 10] roomRate: 500000000").advance(1);
    setGold(4'999'999'999, 10);
    EXPECT_TRUE(game.showsText("5000000000"));
    hold(1);
    EXPECT_THAT(game.commands(), IsEmpty());
    EXPECT_THAT(game.findAll<CommonDialog>(), SizeIs(1));
    EXPECT_TRUE(game.showsText(lowGoldMessage));

    game.tap("guanbi_01.png");
    setGold(5'000'000'000, 10);
    game.tap(straightAhead);
    EXPECT_THAT(game.commands(), ElementsAre("101002 10 799.00 400.00"));
}

TEST_F(Table, ACannonThatTheTablesDoNotKnowFiresNothingAndSendsNothing) {
    // The server allows level 99, but the client has no such cannon. The low gold dialog must stay
    // away as well, since gold is not what is lacking.
    game.sitDown("validBatterys: [1, 99]").advance(1);
    setGold(1000, 99);
    hold(1);
    EXPECT_THAT(game.commands(), IsEmpty());
    EXPECT_FALSE(game.find<CommonDialog>());

    setGold(1000, 1);
    game.advance(1).tap(straightAhead);
    EXPECT_THAT(game.commands(), ElementsAre("101002 1 799.00 400.00"));
}

TEST_F(Table, GoldAboveTheRoomsCapStopsTheFiring) {
    // A negative limit is the most gold that the room admits, here 1000, so 1001 is one coin too
    // many.
    game.listRoom({.limit = -1000});
    game.sitDown().advance(1).tap(straightAhead);
    EXPECT_THAT(game.commands(), SizeIs(1));

    setGold(1001);
    hold(1);
    EXPECT_THAT(game.findAll<CommonDialog>(), SizeIs(1));
    EXPECT_TRUE(game.showsText(text("coin_toobig")));
    game.tapText(text("btn_title_confirm"));
    EXPECT_THAT(game.commands(), IsEmpty()) << "there is no richer room to leave for";
}

TEST_F(Table, TheFlashSaleIsOfferedOnceAndNeverOverTheShop) {
    GameGoods shop;
    shop.goods = {{.type = 3, .lower = 5}};
    CommonGlobal::getInstance()->setGameGoodsInfo(shop);
    game.sitDown().advance(1);
    // Six coins do not pay for a shot, so the tap brings up the low gold dialog, and its button
    // leads to the shop. The sale is switched on while the shop is open.
    setGold(6);
    game.tap(straightAhead).tapText("确定");
    CommonGlobal::getInstance()->editLoginProt().miaoshastate = 1;
    setGold(5);
    EXPECT_FALSE(game.find<SecKillLayer>());

    game.back();
    // The shop is closed and the gold is at the goods' lower bound of 5. Two updates in a row make
    // one offer, and once it is closed a further drop makes no other.
    setGold(5);
    setGold(4);
    EXPECT_THAT(game.findAll<SecKillLayer>(), SizeIs(1));
    game.tap("guanbi_01.png");
    EXPECT_TRUE(game.shows("vip_huodongtishi.png"));
    setGold(3);
    EXPECT_FALSE(game.find<SecKillLayer>());
}

TEST_F(Table, NothingBeneathADialogOverTheTableTakesATap) {
    game.listRoom({.limit = -1000});
    GameGoods shop;
    shop.goods = {{.type = 3, .lower = 5}};
    CommonGlobal::getInstance()->setGameGoodsInfo(shop);
    game.sitDown("forzenGold: 200").advance(1);
    const auto expectNothingBeneathTakesATap = [this](const char* dialog) {
        // Without a dialog the checks below would prove nothing. ASSERT_TRUE returns from the
        // lambda alone, so the test goes on with the next dialog.
        ASSERT_TRUE(game.find<CommonLayer>()) << dialog;
        EXPECT_FALSE(game.tap(freezeButton).showsText(text("frozen_ask", 200))) << dialog;
        EXPECT_FALSE(game.tap("ico_fanye.png").advance(0.3).shows("btn_normal_common_01.png"))
            << "the room menu, under " << dialog;
        EXPECT_THAT(game.commands(), IsEmpty()) << dialog;
    };

    setGold(5);
    game.tap(straightAhead);
    expectNothingBeneathTakesATap("too little gold");
    game.tap("guanbi_01.png");

    setGold(1001);
    game.tap(straightAhead);
    expectNothingBeneathTakesATap("too much gold");
    game.tap("guanbi_01.png");

    CommonGlobal::getInstance()->editLoginProt().miaoshastate = 1;
    setGold(4);
    expectNothingBeneathTakesATap("the flash sale");
    game.tap("guanbi_01.png");
    expectNothingBeneathTakesATap("the VIP tip that follows it");
}

TEST_F(Table, TheMatchButtonsTakeNoTapUnderADialog) {
    game.sitDown("roomType: 3").advance(1);
    setGold(5);
    game.tap(straightAhead).tapText(text("match_desc")).tapText(text("match_rank"));
    EXPECT_THAT(game.commands(), IsEmpty());
    EXPECT_TRUE(game.showsText(lowGoldMessage));
}

TEST_F(Table, TheLevelButtonsWrapAroundAndTheCostFollowsTheServer) {
    game.sitDown().tap("connon_set/0000/x-zcr-anniu1-01.png");
    EXPECT_TRUE(game.shows("connon_set/0000/connon_05_01.png"));
    EXPECT_FALSE(game.showsText("50"));
    setGold(777, 5);
    EXPECT_TRUE(game.showsText("50"));

    game.tap("connon_set/0000/x-zcr-anniu2-01.png");
    EXPECT_THAT(game.commands(), ElementsAre("101003 5", "101003 1"));
}

TEST_F(Table, SeatsFillEmptyAndChangeTheirSkins) {
    game.sitDown().say(CMD_PLAYER_SEAT, "seatNumber: 3 playerId: 8 name: 'Bob' battery: 2 avatar: '-1' vipLv: 4");
    game.say(CMD_SKIN_INFO, "seatNumber: 3 skin: 11");
    EXPECT_TRUE(game.shows("connon_set/0011/connon_02_02.png"));
    EXPECT_TRUE(game.shows("touxiang_09.png"));
    EXPECT_THAT(game.findPictures("icon_vip.png"), SizeIs(1));

    // Skin 11 has a set of pictures of its own. For 13 the cannon falls back to set 0000 and stays
    // at level 2.
    game.say(CMD_SKIN_INFO, "seatNumber: 3 skin: 13");
    EXPECT_TRUE(game.shows("connon_set/0000/connon_02_02.png"));

    game.say(CMD_PLAYER_SEAT, "seatNumber: 3 empty: true name: 'Bob'");
    EXPECT_FALSE(game.showsText("Bob"));

    game.say(CMD_PLAYER_UPDATE, "seatNumber: 1 golden: 5");
    EXPECT_TRUE(game.shows("connon_set/0000/x-jr-dizuo.png")) << "a seat that is first heard of is not one's own";
}

TEST_F(Table, NonsenseFromTheServerIsSurvived) {
    // There are no levels to choose from and a seat number of 9. The loop adds seats that were not
    // announced, levels and fish that do not exist, and coordinates that are infinite or no
    // number. Fish 1 is added again in each round, as the round ends with its result.
    game.sitDown("validBatterys: [] seats {playerId: 77 golden: 1000} seats {seatNumber: 9}").advance(1);
    for (const char* seat : {"-1", "1", "4"}) {
        const std::string at = std::string{"seatNumber: "} + seat;
        game.say(CMD_PLAYER_UPDATE, at + " battery: 99").say(CMD_SKIN_INFO, at + " skin: -3");
        game.say(CMD_BULLET, at + " batteryType: 99 x: nan").say(CMD_BULLET_TO_FISH, at + " fid: 5 y: inf");
        game.addFish(1, 1020, {300, 300}).step();
        game.say(CMD_FISH_RESULT, at + " fid: 1").say(CMD_FISH_RESULT, at + " fid: 2");
    }
    game.say(CMD_FISH, "fid: 3 mid: 1003").say(CMD_FISH_COLLECTION, "fishes {mid: 1003 routes {millisTime: -1}}");
    game.step();
    EXPECT_FALSE(game.shows("fish_1003_01.png"));

    game.commands();
    hold(1);
    game.tap("connon_set/0000/x-zcr-anniu2-01.png");
    EXPECT_THAT(game.commands(), IsEmpty());
}

TEST_F(Table, TheBarrelFollowsTheAimAndIgnoresItsOwnPivot) {
    game.sitDown();
    ConnonLayer* cannon = game.findAll<ConnonLayer>().front();
    const Node* barrel = game.findPictures("connon_set/0000/connon_01_01.png").at(0);
    // Degrees run clockwise from straight up. The order of the aims counts: the last two give no
    // direction, so the barrel keeps the 270 of the aim before them.
    const std::vector<std::pair<Vec2, float>> aims{{{0, 9}, 0},    {{9, 0}, 90},  {{0, -9}, 180},
                                                   {{-9, 0}, 270}, {{0, 0}, 270}, {{NAN, 1}, 270}};
    for (const auto& [offset, degrees] : aims) {
        cannon->setConnonDirectionByShootPoint(ownMuzzle + offset);
        EXPECT_NEAR(barrel->rotation(), degrees, 0.01);
    }
}

TEST_F(Table, OwnAndRobotsNetsAreReportedButNotThoseOfOtherPeople) {
    game.sitDown(ownAndRobot).addFish(12, 1010, straightAhead).addFish(57, 1010, straightAhead + Vec2{5, 0});
    game.advance(1).tap(straightAhead).advance(2);
    EXPECT_THAT(game.commands(), ElementsAre(StartsWith("101002"), "101004 1 [12,57]"));

    // This client also reports the robot's catch, under the robot's id and not its own. The shot
    // from seat 2 further down belongs to a person, so nothing is sent for it.
    game.say(CMD_BULLET_TO_FISH, "seatNumber: 1 batteryType: 1 fid: 12").advance(3);
    EXPECT_THAT(game.commands(), ElementsAre(StartsWith("101006 9000000000 [12")));

    game.say(CMD_BULLET, "seatNumber: 2 batteryType: 1 x: 799 y: 400").advance(3);
    EXPECT_THAT(game.commands(), IsEmpty());
}

TEST_F(Table, ACatchFliesToItsWinnerAndLeavesNothingBehind) {
    game.sitDown(ownAndRobot).step();
    const Node* layer = game.find<FishGameLayer>();
    // Counted before the first fish comes. The same number at the end shows that the fish and all
    // that their catches added have been removed again.
    const std::size_t nodesAtRest = layer->children().size();

    game.addFish(1, 1003, {300, 300})
        .addFish(2, 1016, {500, 300})
        .addFish(3, 1018, {700, 300})
        .addFish(4, 1003, {90, 300})
        .step();
    game.say(CMD_FISH_RESULT, "fid: 1 gold: 4321");
    EXPECT_TRUE(game.showsText("4321"));
    EXPECT_FALSE(game.find<Trophy>());
    EXPECT_THAT(game.sounds, Contains(StartsWith("audio/Effect/FishDying0")));

    game.say(CMD_FISH_RESULT, "fid: 2 gold: 5000 seatNumber: 2");
    EXPECT_THAT(game.sounds, Contains("audio/Effect/HitFish09.mp3"));
    EXPECT_TRUE(game.shows("efc_front_fish_1016.png"));
    game.say(CMD_FISH_RESULT, "fid: 3 gold: 6000 seatNumber: 2");
    EXPECT_THAT(game.findAll<Trophy>(), SizeIs(1));
    EXPECT_TRUE(game.shows("efc_bg_highest.png"));

    game.say(CMD_FISH_RESULT, "fid: 4 gold: 25 type: 1");
    EXPECT_TRUE(game.shows("efc_lottery.png"));

    game.advance(7, 0.05);
    EXPECT_FALSE(game.find<Trophy>());
    EXPECT_EQ(layer->children().size(), nodesAtRest);
}

TEST_F(Table, ABombStrikesTheFishAroundItInOneVolleyAndReportsThem) {
    game.sitDown(ownAndRobot)
        .addFish(1, 1023, {100, 300})
        .addFish(2, 1003, {150, 500})
        .addFish(3, 1003, {1050, 300})
        .addFish(4, 1003, {250, 200});
    game.step();
    game.say(CMD_FISH_RESULT, "fid: 1 seatNumber: 2").advance(0.5);
    // Fish 2 and 4 are about 206 and 180 pixels from the bomb and are struck, while fish 3, at
    // 950, is not. The volley has one child for each fish struck.
    EXPECT_THAT(game.commands(), ElementsAre("101009 1 [2,4]"));
    const auto volleys = game.findAll<kits::LightningVolley>();
    ASSERT_THAT(volleys, SizeIs(1));
    EXPECT_THAT(volleys[0]->children(), SizeIs(2));
}

TEST_F(Table, ABombThatTheServerPlacesFarOffStrikesNoFurtherThanTheTable) {
    game.sitDown(ownAndRobot).addFish(2, 1003, {150, 500});
    // The bomb starts at the greatest height that 32 bits can hold and would take 9000 seconds to
    // come down, so it is still far above the table when it is caught. Its strike still has to
    // find fish 2 and end in a single bolt.
    game.say(CMD_FISH, "fid: 1 mid: 1023 routes {x: 100 y: 2147483647} routes {x: 100 y: 300 millisTime: 9000000}");
    game.say(CMD_FISH_RESULT, "fid: 1 seatNumber: 2").advance(0.5);
    EXPECT_THAT(game.commands(), ElementsAre("101009 1 [2]"));
    EXPECT_THAT(game.findAll<kits::LightningBolt>(), SizeIs(1));
}

TEST_F(Table, AFreezeHoldsTheFishForItsTime) {
    game.sitDown().say(CMD_FISH, "fid: 1 mid: 1003 routes {x: 100 y: 300} routes {x: 1000 y: 300 millisTime: 9000}");
    game.step();
    const Node* fish = game.findPictures("fish_1003_01.png").at(0);
    game.say(CMD_FROZEN_SCREEN, "forzenTime: 2");
    // The fish makes 100 pixels a second. After 1.9 seconds of a freeze of 2 it must not have
    // moved at all, and after 2.2 it must be on its way again.
    const float x = fish->x();
    game.advance(1.9, 0.1);
    EXPECT_EQ(fish->x(), x);
    game.advance(0.3, 0.1);
    EXPECT_GT(fish->x(), x);
}

TEST_F(Table, FormationsGoThroughTheThreeSeaFloors) {
    game.sitDown();
    // The third formation brings back ditu001, which closes the circle. A single child in the grid
    // means that the floor before has been taken away.
    for (const char* floor : {"ditu002.png", "ditu003.png", "ditu001.png"}) {
        game.say(CMD_FISH_FORMAT_INFO).advance(3, 0.1);
        EXPECT_TRUE(game.shows("efc_cutscenes.png"));
        EXPECT_TRUE(game.shows(floor));
        EXPECT_THAT(game.find<GridNode>()->children(), SizeIs(1));
    }
}

TEST_F(Table, TenUnansweredHeartbeatsInThisRoomAreADisconnect) {
    // A count of 9 from before must not carry over into this room, or the first unanswered
    // heartbeat here would already be the tenth.
    CommonGlobal::getInstance()->setTimeoutCount(9);
    game.sitDown().advance(28, 0.5);
    // The answer starts the count afresh, so two silences of 28 seconds pass without a dialog. Ten
    // seconds more make 38 in a row, and then the press of back neither closes the dialog nor adds
    // another.
    game.say(CMD_HEARTBEAT).advance(28, 0.5);
    EXPECT_FALSE(game.find<CommonDialog>());

    game.advance(10, 0.5).back();
    EXPECT_THAT(game.findAll<CommonDialog>(), SizeIs(1));
    EXPECT_TRUE(game.showsText(text("room_disconnect_msg")));
    game.tapText(text("btn_title_confirm"));
    EXPECT_TRUE(game.find<FishLobbyScene>());
}

TEST_F(Table, ADisconnectClosesTheDialogBeneathIt) {
    game.sitDown("forzenGold: 200").advance(1);
    const auto expectOnlyTheDisconnect = [this](const char* beneath) {
        // One layer in all means that the earlier dialog is gone. With no close button on the
        // screen, confirming is the way out.
        EXPECT_THAT(game.findAll<CommonLayer>(), SizeIs(1)) << beneath;
        EXPECT_TRUE(game.showsText(text("room_disconnect_msg"))) << beneath;
        EXPECT_FALSE(game.shows("guanbi_01.png")) << beneath;
    };

    setGold(5);
    game.tap(straightAhead).advance(31, 1);
    expectOnlyTheDisconnect("too little gold");

    game.tapText(text("btn_title_confirm")).waitFor<FishLobbyScene>();
    game.sitDown("forzenGold: 200").advance(1).tap(freezeButton).minimise().restore();
    expectOnlyTheDisconnect("the freeze question");
}

TEST_F(Table, AKickIsShownOnceAndCannotBeWavedAway) {
    game.sitDown().say(CMD_KICK_OUT, "type: 2");
    EXPECT_FALSE(game.find<CommonDialog>());
    // The second kick, the press of back and a silence that is long enough for a disconnect must
    // together leave one dialog.
    game.say(CMD_KICK_OUT, "type: 1").say(CMD_KICK_OUT, "type: 0").back().advance(31, 1);
    EXPECT_THAT(game.findAll<CommonDialog>(), SizeIs(1)) << "nor does the silence after it offer the lobby";
    EXPECT_TRUE(game.showsText(text("system_maintenance_error")));
}

TEST_F(Table, RewardsAreAnnouncedInFull) {
    game.sitDown().say(CMD_DAILY_TASK, "state: 1 rewardGold: 500");
    EXPECT_TRUE(game.showsText("完成了每日任务\n获得了 500金币。"));
    game.say(CMD_DAILY_TASK, "state: 1 rewardTick: 3");
    EXPECT_TRUE(game.showsText("完成了每日任务\n获得了 3奖券。奖券可以抢礼品。"));

    const std::string longMessage = "恭喜您领取了第三阶段的在线奖励，获得五千金币，请继续加油捕鱼吧！";
    auto reward = std::make_unique<onLineRewardRecved>();
    reward->code = HttpCommondCode::OnlineReward;
    reward->ret = 0;
    reward->coin = 6000;
    reward->msg = longMessage;
    CommonMsgHandler::sharedMsgHandler()->addHttpEvent(std::move(reward));
    EXPECT_TRUE(game.step().showsText(longMessage));
    EXPECT_THAT(game.commands(), ElementsAre("100010"));
}

TEST_F(Table, AFullTableFillsLittleBeyondItsFishAndTheirShadows) {
    constexpr int models = 25;
    game.sitDown().advance(6);
    std::string shoal;
    for (int fish = 0; fish < 4 * models; ++fish) {
        // Four fish of each of the 25 models stand in rows of ten: fish 37 is at 780, 225. A route
        // of one pixel in ten minutes keeps them in place.
        const Vec2 at{80 + fish % 10 * 100, 60 + fish / 10 * 55};
        shoal += formatted("fishes {fid: %d mid: %d routes {x: %g y: %g} routes {x: %g y: %g millisTime: 600000}}",
                           fish + 1, 1000 + fish % models, at.x, at.y, at.x + 1, at.y);
    }
    game.say(CMD_FISH_COLLECTION, shoal).advance(0.5);

    // This has to exist before the screenshot is drawn, as it counts the pixels which that drawing
    // fills.
    const FilledPixels filled;
    game.screenshot();
    // Their rectangles alone would fill 3.8 windows.
    EXPECT_LT(filled.overdraw(), 3.2) << filled.total() << " pixels";
}
