// A game server for one client, whose table is busier than any real one: always the same number of fish, of all
// models alike, and three robots that fire at the cool-down. The messages and the odds are the real server's, and go
// over a real socket. Whoever runs the frames owns it, and lets it serve between them.
#pragma once

#include <array>

#include "game/Command.h"
#include "game/View.h"
#include "support/TcpPeer.h"

namespace bench {

class BusyTable : private server::Peer {
public:
    static constexpr std::size_t usualFish = 100;

    explicit BusyTable(std::size_t fishCount = usualFish) : fishCount_(fishCount) {}

    int port() const { return socket_.port(); }
    /// Answers what the client has sent, moves up to the game's clock, and waits until the client has it all.
    void serve();

    /// Swims the bomb with the widest blast, whose lightning reaches every fish on the window, into the middle of the
    /// table, for the client's player to catch with `catchTheBomb` once the client has it, so that the slowest second
    /// of play does not wait on chance.
    void bringABomb();
    void catchTheBomb();

    /// By the client's player, as opposed to the robots.
    int ownShots() const { return ownShots_; }

private:
    void send(server::ServerCommand command, const std::string& body) override;
    void hangUp() override { socket_.hangUp(); }
    server::Command readCommand();
    void handle(const server::Command& command);

    void seatPlayers(server::PlayerId person);
    void tick(server::Millis elapsed);
    void restock(bool fromTheEdges);
    server::Point anywhere();
    void charge(server::Player& shooter);
    std::vector<server::Fish> fishAmong(const std::vector<int>& ids) const;
    void land(server::Player& catcher, const std::vector<server::Fish>& caught);

    const std::size_t fishCount_;
    const server::Room& room_ = server::catalog().rooms.front();
    server::Random random_{1};
    server::Millis now_ = 0;
    server::View view_{*this, now_};

    TcpPeer socket_;
    bool connected_ = false;
    std::uint64_t sent_ = 0;
    std::uint64_t read_ = 0;

    bool playing_ = false;
    std::array<server::Player, server::seatCount> players_;
    std::array<server::Millis, server::seatCount> nextShot_{};
    server::Millis nextFormation_ = 0;
    std::vector<server::Fish> fish_;
    int lastFishId_ = 0;
    int ownShots_ = 0;
    /// Of the bomb that was caught last.
    int blast_ = 0;
    int broughtBomb_ = 0;
};

}  // namespace bench
