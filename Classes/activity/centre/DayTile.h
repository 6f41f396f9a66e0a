// One day of the login calendar: its name, its prize, and a stamp once that is claimed. The calendar owns it.
#pragma once

#include "ui/Ui.h"

struct Reward;

class DayTile : public ZuGameButton {
public:
    /// The server's numbers. Any other counts as not reached.
    enum class State { notReached = 0, claimable = 1, claimed = 2 };

    static constexpr int days = 7;
    static constexpr Size size{140, 140};
    static constexpr std::string_view picture = "bg_10.png";

    /// The first day is 0. A day that the calendar lacks has no prize.
    DayTile(int day, const Reward* prize);

    int day() const { return day_; }
    void show(State state);

private:
    void addPrize(const Reward& prize);

    int day_;
    /// What pales while the day is not reached.
    std::vector<Node*> face_;
    Sprite* glow_ = nullptr;
    Sprite* stamp_ = nullptr;
};
