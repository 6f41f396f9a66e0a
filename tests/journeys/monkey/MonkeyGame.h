// The game from its launch, with the real local servers behind an unreliable network and a store channel that is no
// more reliable. Everything runs on the test's clock and between frames, so a seed always takes the same course.
#pragma once

#include "Classes/support/Journey.h"
#include "Classes/support/RecordingJava.h"
#include "journeys/monkey/UnreliableLink.h"
#include "journeys/monkey/UnreliableWeb.h"

/// Has all that the game talks to there before it and after it.
class Surroundings : public ServersOwner {
public:
    Weather weather;

protected:
    Surroundings(Clock::WallTime start, std::uint64_t seed) : ServersOwner(start, seed), weather(seed) {}

    GameOptions pointedAtNetwork(GameOptions options) const;

    UnreliableLink link_{weather, servers};
    UnreliableWeb web_{weather, {.web = servers.webPort(), .gamePort = servers.gamePort(), .relayPort = link_.port()}};
    RecordingJava java_;
};

class MonkeyGame : public Surroundings, public TestGame {
public:
    MonkeyGame(const GameOptions& options, std::uint64_t seed)
        : Surroundings(options.start, seed), TestGame(pointedAtNetwork(options)) {}

    long frames() const { return frames_; }

private:
    void beforeFrame() override;
    void answerAsTheStore(const std::string& call);
    void pay(const std::vector<std::string>& arguments);

    long frames_ = 0;
    std::multimap<Weather::Time, std::string> storeCalls_;
};
