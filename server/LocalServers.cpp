/*
 * Starts the store, then the game server, then the web server, and ties them together. Both
 * servers work on the one store, and the web API tells the game server when an account has
 * changed. The order matters because each step uses what the earlier ones made.
 */
#include "LocalServers.h"

#include <random>

#include "game/GameServer.h"
#include "game/Hall.h"
#include "store/Store.h"
#include "web/WebApi.h"
#include "web/WebServer.h"

namespace server {

LocalServers::LocalServers(const Options& options) {
    const std::uint64_t seed = options.seed.value_or(std::random_device{}());
    const auto pace = options.clock ? GameServer::Pace::OnRequest : GameServer::Pace::RealTime;

    std::filesystem::create_directories(options.dataDir);
    store_ = std::make_unique<Store>(options.dataDir / "accounts.sqlite", options.clock ? options.clock : systemTime);
    game_ = std::make_unique<GameServer>(std::make_unique<Hall>(*store_, seed), options.listen, options.gamePort, pace,
                                         options.gamePlaces);

    // The port is asked of the running game server, since the option may be 0 for a free one.
    const WebApi::Options api{
        .gamePort = game_->port(),
        .seed = seed,
        .passwords = {.rounds = options.passwordRounds, .turns = options.hashingTurns, .watch = options.watchHashing},
        .accountChanged = [this](PlayerId player) { game_->accountChanged(player); },
    };
    web_ = std::make_unique<WebServer>(std::make_unique<WebApi>(*store_, api), options.listen, options.webPort,
                                       options.requestHeadTime, options.webPlaces);
}

// Members go in reverse order, so the web server, whose callback uses game_, goes first and the
// store last.
LocalServers::~LocalServers() = default;

std::uint16_t LocalServers::webPort() const {
    return web_->port();
}

std::uint16_t LocalServers::gamePort() const {
    return game_->port();
}

TrafficByClient LocalServers::settle() {
    // The web server settles first, so that account changes from its requests have been passed on
    // before the game server settles.
    web_->settle();
    return game_->settle();
}

}  // namespace server
