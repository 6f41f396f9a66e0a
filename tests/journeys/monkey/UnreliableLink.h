// Stands between the game and its game server: frames come late or doubled, and the connection stalls or drops.
// It has no thread of its own, so all that it does follows from the weather. `MonkeyGame` owns it.
#pragma once

#include <deque>
#include <memory>

#include "LocalServers.h"
#include "journeys/monkey/Weather.h"
#include "support/TcpPeer.h"

class UnreliableLink {
public:
    UnreliableLink(Weather& weather, server::LocalServers& servers) : weather_(weather), servers_(servers) {}

    int port() const { return game_.port(); }
    /// Returns when the server has answered every frame that is due, and the game has heard every answer that is.
    void pump();

private:
    /// One direction of a connection. Frames keep their order, so one that is late holds up those behind it.
    struct Lane {
        struct Frame {
            std::string bytes;
            Weather::Time due;
        };

        std::size_t headerBytes;
        std::deque<Frame> waiting;
        std::uint64_t taken = 0;
        std::uint64_t passedOn = 0;
    };
    struct Connection {
        TcpPeer server{TcpPeer::Door::shut};
        Lane up{.headerBytes = 4};
        Lane down{.headerBytes = 8};
    };

    void acceptGame(int clientPort);
    /// False when the server has hung up.
    bool exchangeWithServer();
    void take(Lane& lane, const TcpPeer& from, std::uint64_t framesSent);
    void passOn(Lane& lane, const TcpPeer& to);
    void drop();

    Weather& weather_;
    server::LocalServers& servers_;
    TcpPeer game_;
    std::unique_ptr<Connection> connection_;
};
