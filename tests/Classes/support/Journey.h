// The game together with the real local servers, all on the test's clock. Between two frames the servers answer all
// that they have been asked, so a journey takes the same course however slow the machine is.
#pragma once

#include <atomic>

#include "Classes/support/TestGame.h"
#include "LocalServers.h"
#include "store/Store.h"
#include "support/CannedWebServer.h"

/// Has the servers started before the game and stopped after it.
class ServersOwner {
protected:
    ServersOwner(Clock::WallTime start, std::uint64_t seed);

    GameOptions pointedAtServers(GameOptions options) const;
    void setServerTime(Clock::WallTime time);

private:
    TempDirectory directory_;
    std::atomic<server::Millis> now_ = 0;

public:
    server::LocalServers servers;
};

class Journey : public ServersOwner, public TestGame {
public:
    using Arrangement = std::function<void(server::Account&)>;

    explicit Journey(const GameOptions& options = {}, std::uint64_t seed = 1);

    /// Logs in with a store identity and fetches the configuration, without touching the screen. The arrangement
    /// changes the new player's account before the game sees it.
    Journey& signIn(const Arrangement& arrange = {});
    /// Signs in, shows the lobby and backs out of the activity centre that greets a player.
    Journey& toLobby(const Arrangement& arrange = {});

    /// What the game is told instead of the real server's answer, which is given to be changed.
    using Alteration = std::function<void(const CannedWebServer::Request&, CannedWebServer::Reply&)>;
    /// From now on the game's web requests pass through a server in front of the real one, which hands each on at
    /// once and gives the game what the alteration makes of the answer. Frames wait for every answer but those that
    /// hang, until `releaseHeld`.
    void interpose(Alteration alter);
    void releaseHeld();
    /// How many answers the front holds back, once every other has come.
    std::size_t held();

    /// The signed-in player, as the servers know them.
    server::PlayerId player() const;
    server::Account account() { return store().account(player()); }
    server::Store& store() { return servers.store(); }

    /// As a version reply would have it: from now on the game sends the lobby's requests, or its logins, to the web
    /// server at that loopback port, such as one that stands in front of the real one.
    void sendRequestsTo(int port);
    void sendLoginsTo(int port);

    /// Replies that the test's web server holds back, and that the frames therefore do not wait for.
    std::size_t heldReplies = 0;

protected:
    void beforeFrame() override;

private:
    /// Whether the game server has read all that the game wrote, and all its answers are on the hub.
    bool isLinkSettled();
    void waitForWeb();
    void waitForAllButHeld();

    std::unique_ptr<CannedWebServer> front_;
    /// By the front, on its threads.
    std::atomic<std::size_t> held_ = 0;
};
