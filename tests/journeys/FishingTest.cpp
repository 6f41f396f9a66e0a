/*
 * Plays the way from the launch through the lobby to a table and back, and compares what the
 * client shows with the account that the server holds. The fixture logs in by the store channel's
 * button, and each test then sits down by a room card or asks the server for the room directly.
 * Tests change the server's account behind the client's back to see which side is believed.
 */
#include <gmock/gmock.h>

#include "Activity.h"
#include "Classes/support/Journey.h"
#include "JavaPart.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "common/CommonGlobal.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/login/LoginAndRegistScene.h"
#include "lobby/rooms/RoomCard.h"
#include "proxy/PriorEnterRoomSocketProxy.h"
#include "room/scene/FishGameScene.h"

namespace {

/// From the launch to the lobby as a player gets there, by the store channel's login.
class Fishing : private app::JavaPart, public testing::Test {
protected:
    Fishing() {
        game.waitFor<LoginAndRegistScene>().tap("btn_zhanghaodenglu_360.png").waitFor<FishLobbyScene>().advance(1, 0.1);
        // Out of the activity centre, which greets the day's first login.
        game.back();
    }

    void sitDown() { game.tap(game.findAll<RoomCard>().front()).waitFor<FishGameScene>(); }
    // Asks for room 1 through the proxy and not by a card, so the request reaches the server even
    // when the lobby would have turned the player away.
    void enterPastTheLobbysCheck() { PriorEnterRoomSocketProxy::getInstance()->CheckRoom(1, game.player()); }
    void confirm() { game.tapText(text("btn_title_confirm")); }
    bool showsTheServersGold() { return game.showsText(std::to_string(game.account().gold)); }

    Journey game{{.fromTheStart = true}};

private:
    app::Activity activity_;
};

}  // namespace

TEST_F(Fishing, ShotsCostCatchesPayAndTheGoldComesAlongToTheLobby) {
    const server::Account before = game.account();
    sitDown();
    EXPECT_TRUE(game.showsText(before.nickname));

    game.advance(1).press({500, 350});
    // Falling gold proves a shot was charged. Gold can't prove a catch while shots go on costing
    // it, so rising experience stands for that.
    game.waitUntil([&] { return game.account().gold < before.gold; });
    game.waitUntil([&] { return game.account().exp > before.exp; }, 60, "a catch");
    game.release().advance(3, 0.05);
    EXPECT_TRUE(showsTheServersGold());

    game.back();
    confirm();
    game.waitFor<FishLobbyScene>();
    EXPECT_EQ(CommonGlobal::getInstance()->getLoginProt().coin, game.account().gold);
    EXPECT_TRUE(showsTheServersGold());

    sitDown();
    EXPECT_TRUE(showsTheServersGold());
}

TEST_F(Fishing, TheServerRefusesAPlayerWhoseGoldIsGone) {
    game.store().edit(game.player(), [](server::Account& account) { account.gold = 0; });
    enterPastTheLobbysCheck();
    game.waitForText("您的金币不够进入这个房间。").back();
    EXPECT_FALSE(game.find<CommonDialog>());
    EXPECT_TRUE(game.find<FishLobbyScene>());
}

TEST_F(Fishing, AfterTheBackgroundTheOnlyWayOnIsTheLobby) {
    sitDown();
    game.back().minimise().restore().back();
    EXPECT_TRUE(game.showsText(text("room_disconnect_msg")));
    EXPECT_FALSE(game.showsText(text("game_exit_msg")));

    // The old figure is kept before the server's gold grows by 123. If the client still listened,
    // it would show the new one.
    const std::int64_t gold = game.account().gold;
    game.store().edit(game.player(), [](server::Account& account) { account.gold += 123; });
    FishSocketUtil::getInstance()->updateGoldInfo();
    EXPECT_TRUE(game.step(3).showsText(std::to_string(gold))) << "the server goes unheard";

    confirm();
    game.waitFor<FishLobbyScene>();
}

TEST_F(Fishing, AnIdlePlayerIsWarnedAndThenSentToTheLobby) {
    sitDown();
    // The tap after ten seconds restarts the idle count. After 284 quiet seconds there is no
    // warning; at 285 it says 15, at 299 it says 1, and at 300 the player is in the lobby.
    game.advance(10, 1).tap(Vec2{500, 200}).advance(284, 1);
    EXPECT_FALSE(game.shows("zajian-001.png"));
    EXPECT_TRUE(game.advance(1, 1).showsText(text("game_idle_time_tip", 15)));
    EXPECT_TRUE(game.advance(14, 1).showsText(text("game_idle_time_tip", 1)));
    EXPECT_TRUE(game.advance(1, 1).find<FishLobbyScene>());
    EXPECT_EQ(CommonGlobal::getInstance()->getLoginProt().coin, game.account().gold);
}

TEST_F(Fishing, TwoEntriesAtOnceEndAtOneWorkingTable) {
    // Both requests go out before the game advances, so the second is made while the first is
    // unanswered. A shot that costs gold then shows that the table works.
    enterPastTheLobbysCheck();
    enterPastTheLobbysCheck();
    const std::int64_t gold = game.account().gold;
    game.waitFor<FishGameScene>().advance(1).tap(Vec2{500, 350}).step(2);
    EXPECT_LT(game.account().gold, gold);
    EXPECT_FALSE(game.find<CommonDialog>());
}
