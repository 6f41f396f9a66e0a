// The game with a game server that the test plays: it says what the test tells it to, and keeps what it was sent.
#pragma once

#include "Classes/support/TestGame.h"
#include "Utils/SocketUtil/SocketCmdType.h"
#include "fish/FishProts.pb.h"
#include "http/records/Configuration.h"
#include "support/TcpPeer.h"

class ScriptedServer : public TestGame {
public:
    static constexpr int playerId = 77;
    static constexpr int roomId = 5;

    /// The player is signed in, and the login named `peer` as the room's server.
    explicit ScriptedServer(const GameOptions& options = {});

    /// Sends a message that is given in protobuf's text format, and runs the frame that hears it.
    ScriptedServer& say(SOCKET_CMD_TYPE id, const std::string& fields = "");
    /// The same without a frame, so that the next one hears several.
    ScriptedServer& queue(SOCKET_CMD_TYPE id, const std::string& fields = "");
    /// The commands since the last call, but for heartbeats, each as its id and its parameters: "101003 2".
    std::vector<std::string> commands();

    /// Makes this the room's record, and the only one in the room list.
    static void listRoom(Game room);
    /// Starts an entry and takes its connection.
    ScriptedServer& knock();
    /// For an entry that the game has started by itself.
    ScriptedServer& takeConnection();
    /// The whole entry. Unless `fields` says otherwise, the player sits alone with 1000 gold, the cannon levels are
    /// 1, 2 and 5 at a rate of 10, and the server's clock reads 0.
    ScriptedServer& sitDown(const std::string& fields = "");
    /// A fish that all but stands still.
    ScriptedServer& addFish(int id, int model, Vec2 at);

    TcpPeer peer;

private:
    std::uint64_t framesSent_ = 0;
    std::uint64_t framesRead_ = 0;
};
