// Stands between the game and its web server, and holds back, repeats, swaps, spoils or loses the replies.
// It has no thread of its own, so all that it does follows from the weather. `MonkeyGame` owns it.
#pragma once

#include <map>
#include <optional>

#include "journeys/monkey/Weather.h"
#include "support/TcpPeer.h"

class UnreliableWeb {
public:
    /// Where a reply names `gamePort`, the game is told of `relayPort` instead.
    struct Ports {
        int web;
        int gamePort;
        int relayPort;
    };

    UnreliableWeb(Weather& weather, Ports ports) : weather_(weather), ports_(ports) {}

    int port() const { return game_.port(); }
    /// Returns when the game has every reply that is due, and waits for no other than one that is held back.
    void pump();
    /// Gives the real server a request's head, and returns the body of its answer.
    std::string ask(const std::string& request) const;

private:
    struct Reply {
        /// Headers and all. With none the connection just ends.
        std::string bytes;
        Weather::Time due;
    };

    std::string receiveRequest() const;
    Reply replyTo(const std::string& request);
    Reply mishap(const std::string& request, const std::string& body);
    std::string spoiled(const std::string& body);
    void deliver(const Reply& reply);

    Weather& weather_;
    const Ports ports_;
    TcpPeer game_;
    std::optional<Reply> held_;
    std::string previousBody_;
    std::map<std::string, std::string> previousBodyByPath_;
};
