// Carries the Hall over TCP, on one thread that does all the game's work. LocalServers owns it; any thread may call it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Places.h"
#include "game/Traffic.h"
#include "store/Records.h"

namespace server {

class Hall;

class GameServer {
public:
    enum class Pace {
        RealTime,
        OnRequest,  // the tables move only inside settle()
    };

    GameServer(std::unique_ptr<Hall> hall, const std::string& address, std::uint16_t port, Pace pace,
               PlaceLimits places);
    ~GameServer();

    std::uint16_t port() const;
    void accountChanged(PlayerId player);
    TrafficByClient settle();

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace server
