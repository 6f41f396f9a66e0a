// How a robot plays: it picks a fish, fires a burst at where that will be, and rests. Its Player owns it.
#pragma once

#include <optional>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"
#include "game/Fish.h"

namespace server {

struct Aim {
    Point point;
    int fish = 0;  // when set, clients aim at where they see this fish
};

class Robot {
public:
    Robot(int seat, Millis now, Random& random);

    // Where it shoots now, if it does.
    std::optional<Aim> act(Millis now, const std::vector<Fish>& fish, Random& random);
    bool isResting() const { return burst_ == 0; }

private:
    bool canReach(const Fish& fish) const;
    const Fish* chooseTarget(const std::vector<Fish>& fish, Random& random) const;
    Aim aimAt(const Fish& fish, Random& random) const;
    void rest(Millis now, Random& random);

    Point muzzle_;
    Millis cadence_;
    float greed_;  // 0 cares only for what is near, 1 goes after the big fish
    Millis nextShot_ = 0;
    int burst_ = 0;  // shots left
    int target_ = 0;
};

}  // namespace server
