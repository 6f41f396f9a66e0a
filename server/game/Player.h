// Whoever has a seat at a Table, which owns this: a person, who has a view, or a robot.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "game/FingerPace.h"
#include "game/Robot.h"
#include "store/Records.h"

namespace server {

class View;

struct Player {
    PlayerId id = 0;
    int seat = 0;
    std::string name;
    int avatar = 0;
    int level = 1;
    int vipLevel = 0;
    int skin = 0;
    std::int64_t exp = 0;
    std::int64_t gold = 0;  // for a person, only what the table last showed; the Store has the truth
    int cannon = 0;
    FingerPace shotPace;
    FingerPace cannonPace;
    std::deque<int> shotsInFlight;  // the cannon levels of those paid for that have not hit yet
    std::int64_t winnings = 0;      // since sitting down: the score of a match

    View* view = nullptr;
    std::optional<Millis> taskDue;  // when to show the person their next daily task

    std::optional<Robot> robot;
};

}  // namespace server
