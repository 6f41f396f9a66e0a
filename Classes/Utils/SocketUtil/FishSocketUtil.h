// The game's end of the game-server link: one method for each command. Nothing comes back from a call; answers and
// failures arrive on the event hub. One lives until the process ends. Main thread only, but for `sendSocket`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Utils/SocketUtil/AsioSendMessage.h"
#include "Utils/SocketUtil/SocketCmdType.h"

namespace google::protobuf {
class Message;
}
class AsioSocketClient;

/// What has crossed the latest connection.
struct LinkTraffic {
    /// A name being looked up counts as connecting.
    enum State { closed, connecting, open };

    State state = closed;
    std::uint16_t clientPort = 0;
    std::uint16_t serverPort = 0;
    /// Those given to the socket, which writes them as the server reads.
    std::uint64_t framesSent = 0;
    /// Those that the hub has been given, and those of unknown ids.
    std::uint64_t framesReceived = 0;
};

class FishSocketUtil {
public:
    static FishSocketUtil* getInstance();
    /// Ends the connection and waits for its thread.
    static void closeInstance();

    FishSocketUtil();
    ~FishSocketUtil();

    // Entering and leaving a room.

    /// Opens a new connection to the room's server, and asks whether the room may be entered.
    void checkroom(int roomId, long userId);
    void room(int roomId, long userId, int width, int height);
    void completeloadingscene();
    void exitroom();

    // At the table. A list of fish is a JSON array of their ids.

    void heartbeat();
    void shoot(int cannonId, float x, float y);
    /// Chooses the cannon level.
    void shootMode(int level);
    void hits(int cannonId, const std::string& fishIds);
    void robotHits(std::int64_t playerId, const std::string& fishIds);
    void explosion_hits(int bombId, const std::string& fishIds);
    void frozenScreen(int n);
    /// Has the server read the account again, after the web server changed it.
    void updateGoldInfo();
    void queryMatchDesc();
    void queryMatchRank();
    void gm(const std::string& command);
    void test();

    // The transport.

    /// Starts over, unconnected and with a new I/O thread.
    bool init() { return socketInit(); }

    void reconnect(const std::string& host, const std::string& service, SocketCallback onConnected,
                   SocketFailureCallback onFailure);
    /// A message that is too long for a frame fails, and nothing of it is sent.
    void sendSocket(const google::protobuf::Message& message, SocketCallback onSent, SocketFailureCallback onFailure);
    /// There is one connection and one framing, so this second way sends nothing.
    void sendSocket2(const google::protobuf::Message&, const SocketCallback&, const SocketFailureCallback&) {}
    /// Waits for the I/O thread to do what it has been asked so far.
    LinkTraffic traffic();

private:
    bool socketInit();

    std::unique_ptr<AsioSocketClient> client_;
};
