// How often a table takes a player's shots: no more often than the client's own cool-down lets a finger held down
// fire, with the slack of a few shots for a link that delivers them in bunches. Its Player owns it.
#pragma once

#include <algorithm>

#include "base/Clock.h"

namespace server {

class ShotPace {
public:
    // Whether a shot at this time is taken. One that is not leaves the pace as it was.
    bool takes(Millis now) {
        if (now < due_ - slack) return false;
        due_ = std::max(due_, now) + coolDown;
        return true;
    }

private:
    // The client's: a finger held down fires once more than 0.2 s have passed since the last shot.
    static constexpr Millis coolDown = 200;
    static constexpr Millis slack = 4 * coolDown;

    Millis due_ = 0;  // of the next shot, at the steady pace
};

}  // namespace server
