// The game as one client sees it, and every message that it is sent. The client is always seat 0, bottom right, of a
// window of its own size, so seats and points are mirrored and scaled on the way. Its session in the Hall owns it.
#pragma once

#include <string>
#include <vector>

#include "game/Fish.h"
#include "game/Player.h"
#include "game/Protocol.h"

namespace server {

class View {
public:
    enum class Kick { LoggedInElsewhere = 0, Maintenance = 1 };

    // `now` is the Hall's time, which it goes on advancing.
    View(Peer& peer, const Millis& now) : peer_{peer}, now_{now} {}

    void setWindow(Point size) { window_ = size; }
    void setSeat(int seat) { seat_ = seat; }
    Point toTable(Point onScreen) const;

    void noteHeard() { lastHeard_ = now_; }
    Millis silence() const { return now_ - lastHeard_; }

    void heartbeat() const;
    void roomCheck(int room, const std::string& objection) const;  // an empty one lets the player in
    void error(const std::string& text) const;
    void kick(Kick why) const;

    void table(int id, const Room& room, const std::vector<const Player*>& players,
               const std::vector<Fish>& fish) const;
    void seatTaken(const Player& player) const;
    void seatLeft(int seat) const;
    void goldAndCannon(const Player& player) const;
    void experience(const Player& player) const;
    void skin(const Player& player) const;

    void fishEntered(const std::vector<Fish>& fish) const;
    void formation() const;
    void freeze(int seat, int seconds) const;
    void shot(const Player& shooter, const Aim& aim) const;
    void fishCaught(const Player& catcher, int fish, const Reward& reward) const;

    void levelUp(const Level& level) const;
    void task(const Task& task, int caught) const;

    void matchDescription(const Room& room, const std::string& text) const;
    void matchRanks(const Room& room, const std::string& json) const;
    void matchResult(const Room& room, const std::string& fields) const;

private:
    // Mirroring left and right swaps seats 0 and 1, and 2 and 3; mirroring top and bottom swaps 0 and 3, and 1 and 2.
    int seatOnScreen(int seat) const { return seat ^ seat_; }
    Point mirrored(Point point) const;
    Point toScreen(Point onTable) const;

    void describe(const Player& player, auto& message) const;
    // `entering` when the fish come in now, rather than swim already.
    void describeEach(const std::vector<Fish>& fish, bool entering, auto& message) const;
    void send(ServerCommand command, const auto& message) const;

    Peer& peer_;
    const Millis& now_;
    Millis lastHeard_ = now_;
    Point window_ = tableSize;
    int seat_ = 0;
};

}  // namespace server
