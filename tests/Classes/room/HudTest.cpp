/*
 * Plays the server's side of a room and checks what the player then sees and what the client sends
 * back. A test seats the player or starts the loading scene, feeds in messages or web replies,
 * lets time pass, taps, and looks at texts, pictures and commands. Reading the commands also
 * clears them, so a check covers what was sent since the check before it.
 */
#include <gmock/gmock.h>

#include "Classes/support/ScriptedServer.h"
#include "Utils/share/ShareFriend.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"
#include "engine/io/Files.h"
#include "engine/widget/EditBox.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/online/LobbyOnlineRewardLayer.h"
#include "room/hud/GMLayer.h"
#include "room/hud/GameUILayer.h"
#include "room/match/Diplomas.h"
#include "room/match/IntroduceLayer.h"
#include "room/match/MatchRankLayer.h"
#include "room/scene/FishGameScene.h"
#include "room/scene/GameLoadingScene.h"
#include "room/windows/BuyBulletLayer.h"
#include "room/windows/CashSettlementLayer.h"
#include "ui/widgets/RankRow.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Hud : public testing::Test {
protected:
    /// Rows that are named after their places.
    void sayRanks(int firstPlace, int lastPlace) {
        std::string rows;
        for (int place = firstPlace; place <= lastPlace; ++place) {
            // Each row starts with a comma and substr(1) drops the first one, so the range must
            // hold at least one place: on an empty string substr would throw. The coin count does
            // not fit in 32 bits.
            rows += formatted(R"(,{"nick_name": "p%d", "rank": %d, "pic_id": -3, "coin": 5000000000})", place, place);
        }
        game.say(CMD_ROOM_MATCH_RANK, "rankInfo: '[" + rows.substr(1) + "]'");
    }

    /// Up to the moment that the loading scene has asked for its room.
    void startLoading() {
        Stage::get().replaceScene(GameLoadingScene::create(ScriptedServer::roomId));
        game.advance(1.1);
        game.takeConnection();
    }

    // The pieces are joined without a separator, so a sentence that is spread over several labels
    // can be matched as one string.
    std::string allText() const {
        std::string joined;
        for (const std::string& piece : game.texts()) joined += piece;
        return joined;
    }

    ScriptedServer game;
};

}  // namespace

TEST_F(Hud, WithoutOnlineRewardsTheFreezeButtonKeepsItsPlaceAndAsksUntilUnticked) {
    game.sitDown("forzenGold: 200");
    ASSERT_FALSE(game.find<LobbyOnlineRewardLayer>());
    const Vec2 usualPlace{50, 412};

    EXPECT_TRUE(game.tap(usualPlace).showsText(text("frozen_ask", 200)));
    game.tapText(text("btn_title_confirm"));
    EXPECT_THAT(game.commands(), ElementsAre("101010 0"));

    // Taking out the tick and closing the dialog sends nothing, but the choice is kept: the next
    // tap sends the command without asking.
    game.tap(usualPlace).tap("tishi_dagou.png").tap("guanbi_01.png");
    EXPECT_THAT(game.commands(), IsEmpty());
    EXPECT_FALSE(game.tap(usualPlace).find<CommonDialog>());
    EXPECT_THAT(game.commands(), ElementsAre("101010 0"));
}

TEST_F(Hud, ATaskThatFollowsACompletedOneAtOnceIsShown) {
    game.sitDown().say(CMD_DAILY_TASK, "fishId: 1002 targetNum: 15").advance(1);
    game.say(CMD_DAILY_TASK, "state: 1");
    game.say(CMD_DAILY_TASK, "fishId: 1003 proccessNum: 12 targetNum: 50 rewardGold: 2000 rewardTick: 5").advance(1);
    game.tap("btn_queding_01.png").saveScreenshot("task-with-tickets");
    EXPECT_TRUE(game.shows("fish_encyclopedia_fish_1003.png"));
    EXPECT_TRUE(game.showsText("12/50"));
    EXPECT_TRUE(game.showsText("2000金币\n5奖券"));
}

TEST_F(Hud, PlayGoesOnUnderTheLevelUpBadge) {
    game.sitDown().say(CMD_LEVEL_UP_INFO, "level: 25 rewardGold: 11000").advance(1).saveScreenshot("level-up-badge");
    game.tapText("11000");
    EXPECT_THAT(game.commands(), ElementsAre(testing::StartsWith("101002")));
}

TEST_F(Hud, TheConsoleOfAGameMasterSendsLettersAsTyped) {
    Files::get().setOverride("configs/gameBasic.xml", R"(<Datas><Data key="GM">1</Data></Datas>)");
    game.sitDown().tap("ico_fanye.png").advance(0.3).tap("btn_normal_common_04.png");
    game.tap(game.find<EditBox>()).enter("gold 5").tap("gm_send.png");
    EXPECT_THAT(game.commands(), ElementsAre("100009 gold 5"));
    EXPECT_TRUE(game.find<GMLayer>());
}

TEST_F(Hud, RanksShowMedalsOrNumbersAndRefreshWhereTheyStand) {
    game.sitDown("roomType: 3");
    // The eleven rows include the places -1 and 0, and still each of the two pictures counted
    // below may appear just once.
    sayRanks(-1, 9);
    game.saveScreenshot("ranks-long");
    EXPECT_THAT(game.findPictures("icon_qianlizhiwai.png"), SizeIs(1));
    EXPECT_THAT(game.findPictures("icon_ranking_gold.png"), SizeIs(1));
    EXPECT_TRUE(game.shows("touxiang_07.png")) << "a negative avatar number";
    EXPECT_TRUE(game.showsText("5000000000"));

    game.drag({568, 200}, {568, 480}).advance(1);
    // Where p4 stands after the drag is the reference: the same list sent again must leave it
    // exactly there.
    const Vec2 scrolledTo = game.findText("p4")->worldBounds().centre();
    sayRanks(-1, 9);
    EXPECT_THAT(game.findAll<MatchRankLayer>(), SizeIs(1));
    EXPECT_EQ(game.findText("p4")->worldBounds().centre(), scrolledTo);

    // The view is still scrolled down when the list shrinks to one row, so the offset has to come
    // back into range.
    sayRanks(1, 1);
    EXPECT_TRUE(game.showsText("p1")) << "a shorter list is not left out of view";
    game.say(CMD_ROOM_MATCH_RANK, "rankInfo: 'broken'");
    EXPECT_FALSE(game.find<RankRow>());
}

TEST_F(Hud, RanksFromTheWebServerGoIntoTheSameWindow) {
    auto* hub = CommonMsgHandler::sharedMsgHandler();
    game.sitDown("roomType: 3");
    sayRanks(1, 1);

    auto standings = std::make_unique<MatchRankObject>();
    standings->code = HttpCommondCode::MatchRecords;
    standings->ret = MatchRankObject::filled;
    standings->rows = {{.nick_name = "Bob", .rank = 1}};
    hub->addHttpEvent(std::move(standings));
    EXPECT_TRUE(game.step().showsText("Bob"));
    EXPECT_THAT(game.findAll<CommonLayer>(), SizeIs(1));

    hub->addHttpEvent(HttpCommondCode::MatchRecords, 0, "no match");
    EXPECT_TRUE(game.step().showsText("no match")) << "0 is not this reply's success";
}

TEST_F(Hud, OnlyAWholeResultOfThisKindOfRoomMakesADiploma) {
    game.listRoom({.type = Game::matchRoom});
    game.sitDown("roomType: 3");
    // Each notice fails in its own way: the type of a VIP room's result, three fields where four
    // are needed, and four fields under a type that is no result.
    for (const char* notice :
         {"type: 2 content: 'Cup,1'", "type: 3 content: '7,Cup,1'", "type: 1 content: 'a,b,c,d'"}) {
        EXPECT_FALSE(game.say(CMD_NOTICE, notice).find<Diploma>()) << notice;
    }
    // The second to fourth fields are the cup, the place and the prize. After two results and a
    // press of back, one window is left, and it holds the first result.
    game.say(CMD_NOTICE, "type: 3 content: '7,Cup,2,a conch'")
        .say(CMD_NOTICE, "type: 3 content: '7,Cup,3,sand'")
        .back();
    EXPECT_THAT(game.findAll<CommonLayer>(), SizeIs(1));
    EXPECT_THAT(allText(), HasSubstr("您在Cup中荣获第2名，获得奖励a conch。"));

    game.tap("guanbi_01.png").waitFor<FishLobbyScene>();
    EXPECT_THAT(game.commands(), ElementsAre("101005"));
}

TEST_F(Hud, TheVipDiplomaOfAnUnplacedPlayerNamesNoPlace) {
    game.sitDown("roomType: 2");
    game.listRoom({.type = Game::vipRoom});
    game.say(CMD_NOTICE, "type: 2 content: 'VIP竞技场,-1'").saveScreenshot("vip-diploma");
    EXPECT_THAT(allText(), HasSubstr("您在VIP竞技场中的排名远在千里之外。获奖的渔友请到邮箱领取奖励"));
}

TEST_F(Hud, AnEntryThatFailsOnTheLoadingSceneSaysWhyAndEndsInTheLobby) {
    // Two seconds pass before the checks, so the message has to wait on the loading scene until
    // the player closes it, and closing it leads to the lobby.
    const auto dismiss = [this](const std::string& message) {
        game.advance(2, 0.5);
        EXPECT_TRUE(game.find<GameLoadingScene>());
        EXPECT_TRUE(game.showsText(message));
        EXPECT_TRUE(game.tap("guanbi_01.png").step().find<FishLobbyScene>()) << message;
    };
    game.listRoom({.type = Game::matchRoom, .description = "first\n|\nsecond"});

    startLoading();
    game.say(CMD_OPEN_ROOM_CHECKER, "type: 2 content: 'not running'");
    EXPECT_TRUE(game.find<IntroduceLayer>());
    dismiss("not running");

    startLoading();
    // The checker raises no objection, and then the room refuses. What is shown is not the errMsg
    // but the part of the room's description after the bar, "second".
    game.say(CMD_OPEN_ROOM_CHECKER).say(CMD_ERROR_CODE, "code: 1003001 errMsg: 'closed'");
    dismiss("second");

    startLoading();
    game.advance(30, 1);
    dismiss(text("room_timeout"));

    startLoading();
    EXPECT_TRUE(game.say(CMD_OPEN_ROOM_CHECKER, "type: 3").step().find<FishLobbyScene>()) << "a silent refusal";
}

TEST_F(Hud, TheWindowsThatNoButtonOpensWorkOverATable) {
    game.sitDown().advance(1);
    game.find<GameUILayer>()->snapshot();
    EXPECT_TRUE(game.step().find<ShareFriend>());
    game.back();

    // These windows are put straight on the scene. The commands are read once, at the end, so that
    // one check covers the taps at 200, 400 over both of them: neither may fire a shot.
    game.scene()->add(BuyBulletLayer::create());
    game.tap(Vec2{200, 400}).saveScreenshot("buy-bullet").tap("guanbi_01.png");
    EXPECT_FALSE(game.find<CommonLayer>());

    game.scene()->add(CashSettlementLayer::create());
    game.tap(Vec2{200, 400}).saveScreenshot("settlement").tap("btn_common_get.png").waitFor<FishLobbyScene>();
    EXPECT_THAT(game.commands(), ElementsAre("101005")) << "and no shot";
}
