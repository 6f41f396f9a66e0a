#include <gmock/gmock.h>

#include "Classes/support/ScriptedServer.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "activity/CVipTipsLayer.h"
#include "common/CommonGlobal.h"
#include "engine/io/Files.h"
#include "lobby/login/LoadingScene.h"
#include "proxy/PriorEnterRoomSocketProxy.h"
#include "room/scene/FishGameScene.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

void enter(int roomId) {
    PriorEnterRoomSocketProxy::getInstance()->CheckRoom(roomId, ScriptedServer::playerId);
}

void addRoomServer(int roomId, const TcpPeer& peer) {
    GameRoomServerObject list = CommonGlobal::getInstance()->getGameRoomServer();
    list.servers.push_back({.host = "127.0.0.1", .port = peer.port(), .game_id = roomId});
    CommonGlobal::getInstance()->setGameRoonServer(list);
}

}  // namespace

TEST(RoomEntry, AnOpenRoomLeadsToItsTableAndNothingThatFollowsAtOnceIsLost) {
    ScriptedServer game;
    game.knock().say(CMD_ENTER_TABLE);
    EXPECT_THAT(game.commands(), ElementsAre("101000 5 77")) << "a table is not what the first wait is for";

    game.say(CMD_OPEN_ROOM_CHECKER);
    EXPECT_THAT(game.commands(), ElementsAre(StartsWith("101001 5 77 1136 640 ")));
    EXPECT_EQ(game.findAll<LoadingLayer>().size(), 1);

    game.queue(CMD_ENTER_TABLE).say(CMD_PLAYER_SEAT, "seatNumber: 2 name: 'Bob'");
    EXPECT_TRUE(game.find<FishGameScene>());
    EXPECT_TRUE(game.showsText("Bob"));
    EXPECT_THAT(game.commands(), ElementsAre("101011"));
}

TEST(RoomEntry, EveryOtherEndingLeavesTheScreenUsable) {
    ScriptedServer game;
    const auto dismiss = [&game](const std::string& message) {
        EXPECT_FALSE(game.find<LoadingLayer>());
        EXPECT_TRUE(game.showsText(message));
        game.tap("guanbi_01.png");
        EXPECT_FALSE(game.find<CommonLayer>());
    };

    game.knock().say(CMD_OPEN_ROOM_CHECKER, "type: -4 content: 'closed today'");
    dismiss("closed today");

    game.knock().say(CMD_OPEN_ROOM_CHECKER, "type: 3 content: 'unsaid'");
    EXPECT_TRUE(game.texts().empty());

    game.knock().say(CMD_OPEN_ROOM_CHECKER).say(CMD_ERROR_CODE, "code: 1003001 errMsg: 'table full'");
    dismiss("table full");

    game.knock().advance(29, 1);
    EXPECT_TRUE(game.find<LoadingLayer>());
    game.advance(2, 1);
    dismiss(text("room_timeout"));

    const TcpPeer refusing{TcpPeer::Door::shut};
    addRoomServer(6, refusing);
    enter(6);
    game.waitUntilGone<LoadingLayer>();
    dismiss(text("enter_room_error"));
}

TEST(RoomEntry, AnErrorShowsAboveThePageFromWhichTheEntryBegan) {
    ScriptedServer game;
    ui::openModal(make<CommonLayer>(), {.z = ui::z::window});
    game.knock().say(CMD_ERROR_CODE, "errMsg: 'table full'");
    EXPECT_FALSE(game.tap("guanbi_01.png").showsText("table full"));
}

TEST(RoomEntry, AVipRoomExplainsThatItIsShutAndGreetsWhoGetsIn) {
    ScriptedServer game;
    game.listRoom({.type = Game::vipRoom});
    game.knock().say(CMD_OPEN_ROOM_CHECKER).say(CMD_ERROR_CODE, "code: 1003001 errMsg: 'shut'");
    EXPECT_TRUE(game.shows("wenxintishi_vip_tishiweikaifang.png"));
    EXPECT_TRUE(game.sitDown().find<CVipTipsLayer>());
}

TEST(RoomEntry, AnAttemptThatWasOvertakenDoesNotFailTheNewEntry) {
    ScriptedServer game;
    const TcpPeer refusing{TcpPeer::Door::shut};
    addRoomServer(6, refusing);
    // The first attempt has failed, but the game has not heard of that yet.
    enter(6);
    while (FishSocketUtil::getInstance()->traffic().state == LinkTraffic::connecting) continue;
    // The second is still under way, or fails as the third begins.
    enter(6);

    game.sitDown();
    EXPECT_TRUE(game.find<FishGameScene>());
}

TEST(RoomEntry, OfTwoEntriesUnderWayOnlyTheLaterSeatsThePlayer) {
    ScriptedServer game;
    game.knock().say(CMD_OPEN_ROOM_CHECKER);
    game.knock().knock();
    EXPECT_EQ(game.findAll<LoadingLayer>().size(), 1);

    game.say(CMD_OPEN_ROOM_CHECKER).say(CMD_ENTER_TABLE);
    EXPECT_THAT(game.commands(), ElementsAre("101000 5 77", StartsWith("101001 5"), "101011"));

    EXPECT_FALSE(FishGameScene::create({})) << "the running room keeps the factory and the tables";
    LoadingScene::loadTableArt();
    game.addFish(1, 1003, {400, 300}).step();
    EXPECT_TRUE(game.shows("fish_1003_01.png"));
}

TEST(RoomEntry, TablesThatDoNotLoadEndItWithADialogAndFreeTheSeat) {
    ScriptedServer game;
    Files::get().setOverride("configs/datas/CFishModel.txt", "");
    game.knock().say(CMD_OPEN_ROOM_CHECKER).say(CMD_ENTER_TABLE);

    EXPECT_TRUE(game.find<BlankScene>());
    EXPECT_TRUE(game.showsText(text("room_data_error")));
    EXPECT_EQ(game.commands().back(), "101005");
}
