/*
 * Drives the game's socket commands against a scripted server and compares what arrives, once as
 * raw bytes and otherwise as decoded text. In the tests that read commands, knock comes first, and
 * its check is the first message to arrive. The last two tests cover a link without a server and a
 * room that falls back to the default host.
 */
#include <gmock/gmock.h>
#include <thread>

#include "Classes/support/ScriptedServer.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "Utils/bridge/BridgeUtils.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(SocketCommands, TheCheckAndTheHeartbeatLeaveAsTheseBytes) {
    ScriptedServer game;
    game.knock();
    FishSocketUtil::getInstance()->heartbeat();
    // Each message is a four-byte length, high byte first, and then its fields: 4 + 3 + 4 = 11
    // (0b) for the check and 4 for the heartbeat, so 23 with both lengths. The id is a base-128
    // number, low group first: 88 95 06 is 8 + 21 * 128 + 6 * 16384 = 101000.
    EXPECT_EQ(game.peer.receive(23), bytes("0000000b 08889506 1201 '5' 1202 '77'   00000004 08a88d06"));
}

TEST(SocketCommands, EachCarriesItsIdAndItsParametersInOrder) {
    ScriptedServer game;
    game.knock();
    // Set before room(), whose command carries both the tag and the channel.
    CommonGlobal::getInstance()->editLoginProt().tag = "token";
    CommonGlobal::getInstance()->editBaseGameInfo().channel = "42";

    auto* link = FishSocketUtil::getInstance();
    link->room(6, 77, 1136, 640);
    // This shot and the next leave no command, as their first or second argument is 0; a 0 in
    // third place, as in the last shot, is sent.
    link->shoot(0, 1, 1);
    link->shoot(3, 0, 1);
    link->shoot(3, 100.5, 0);
    link->shootMode(7);
    link->hits(3, "[12,57]");
    link->exitroom();
    // Too large for 32 bits, so a narrowed id would show.
    link->robotHits(-9'000'000'001, "[4]");
    link->explosion_hits(8, "[]");
    link->frozenScreen(0);
    link->completeloadingscene();
    link->queryMatchDesc();
    link->queryMatchRank();
    link->test();
    link->gm("加金币");
    link->updateGoldInfo();

    EXPECT_THAT(
        game.commands(),
        ElementsAre("101000 5 77", "101001 6 77 1136 640 token 1.1 42 " + BridgeUtils::getInstance()->getDeviceName(),
                    "101002 3 100.50 0.00", "101003 7", "101004 3 [12,57]", "101005", "101006 -9000000001 [4]",
                    "101009 8 []", "101010 0", "101011", "101012", "101013", "100007", "100009 加金币", "100010"));
    // exitroom() above does not clear the room that room() set.
    EXPECT_EQ(CommonGlobal::getInstance()->getCurrentRoomId(), 6);
}

TEST(SocketCommands, OneThatCannotBeSentSaysSoOnTheHub) {
    TestGame game;
    std::vector<int> events;
    CommonMsgHandler::sharedMsgHandler()->onSocketEvent.connect(
        [&](const EventObject& event) { events.push_back(event.cmd); });

    auto* link = FishSocketUtil::getInstance();
    link->room(6, 77, 1136, 640);
    link->frozenScreen(0);
    link->heartbeat();
    link->traffic();
    // The socket thread reports them; how soon depends on the machine.
    game.waitUntil([&] { return events.size() >= 2; }, 0, "the failures on the hub");
    // Three commands fail but only two events are expected; the heartbeat's failure is looked for
    // in the log.
    EXPECT_THAT(events, ElementsAre(901001, 999999997));
    EXPECT_THAT(game.log(), HasSubstr("heartbeat Error_message :"));
}

TEST(SocketCommands, ARoomWithoutAServerOfItsOwnIsSoughtAtTheDefaultHost) {
    // No name can hold an empty label, so the resolver refuses it without asking the network.
    ScriptedServer game{{.settings = {{"default_game_host", "no..host"}}}};
    auto* link = FishSocketUtil::getInstance();
    // One past the room that the scripted server serves, so the default host has to be used.
    link->checkroom(ScriptedServer::roomId + 1, 77);
    while (link->traffic().state == LinkTraffic::connecting) std::this_thread::yield();
    EXPECT_THAT(game.log(), HasSubstr("gameId: 5 ip: 127.0.0.1"));
    EXPECT_THAT(game.log(), HasSubstr("exception: "));
}
