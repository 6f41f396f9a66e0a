// The web server and the game server over one store, each on threads of its own for as long as this object lives.
// The desktop program, reefrun-server or a test owns it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Clock.h"
#include "base/Places.h"
#include "game/Traffic.h"

namespace server {

class GameServer;
class Store;
class WebServer;

class LocalServers {
public:
    struct Options {
        std::filesystem::path dataDir;  // made if it is missing
        std::string listen = "127.0.0.1";
        std::uint16_t webPort = 0;  // 0 takes a free port
        std::uint16_t gamePort = 0;
        // Without a clock the servers follow the real one. With one, the tables move only inside settle().
        Clock clock;
        std::optional<std::uint64_t> seed;  // of fish, odds, robots and the lottery; never of tokens
        int passwordRounds = 600'000;       // tests lower this, to log in quickly
        int hashingTurns = 0;               // how many passwords are hashed at once; 0 for all cores but one
        // Called as each password's hash begins, with the address that it is for. Tests watch and hold up the turns.
        std::function<void(const std::string& address)> watchHashing;
        std::chrono::milliseconds requestHeadTime{5000};  // for the whole of a web request's head
        // A household of players shares one address. The game sends a few web requests at once, and both totals
        // together stay well inside the usual limit of 1024 descriptors.
        PlaceLimits gamePlaces{.inAll = 512, .fromOneAddress = 16};
        PlaceLimits webPlaces{.inAll = 256, .fromOneAddress = 32};
    };

    // Both servers accept connections by the time this returns. Throws if a port or the store cannot be opened.
    explicit LocalServers(const Options& options);
    ~LocalServers();

    std::uint16_t webPort() const;
    std::uint16_t gamePort() const;
    Store& store() { return *store_; }

    // Returns once the web server has closed every connection that it has answered, and the game server has handled
    // every command that has reached it, has then moved its tables up to the clock's time, and has written out all
    // that follows from both.
    TrafficByClient settle();

private:
    std::unique_ptr<Store> store_;
    std::unique_ptr<GameServer> game_;
    std::unique_ptr<WebServer> web_;
};

}  // namespace server
