// How often the game takes what a player's finger sends, shots, changes of cannon or sitting down: no more often than
// the client's own cool-down lets a finger held down fire, with the slack of a few for a link that delivers them in
// bunches. What comes sooner is not taken, and a sender that keeps coming sooner long after the slack is spent is no
// finger: it loses its connection, so that its flood costs nobody else anything. Its Player owns one for each kind,
// and the Hall one for each account that sat down at a table lately.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "base/Clock.h"

namespace server {

class FingerPace {
public:
    // Whether what was sent at this time is taken. What is not leaves the pace as it was.
    bool takes(Millis now) {
        if (now < due_ - slack) {
            if (++refusedInARow_ > mostRefusedInARow) throw std::runtime_error{"a player sends faster than a finger"};
            return false;
        }
        refusedInARow_ = 0;
        due_ = std::max(due_, now) + coolDown;
        return true;
    }

    // Whether it has come back to rest, so that a new pace would do the same from now on.
    bool isAtRest(Millis now) const { return now >= due_; }

private:
    // The client's: a finger held down fires once more than 0.2 s have passed since the last shot.
    static constexpr Millis coolDown = 200;
    static constexpr Millis slack = 4 * coolDown;
    // Ten seconds of a finger held down, which a link that stalled may deliver at once.
    static constexpr int mostRefusedInARow = 50;

    Millis due_ = 0;  // of the next one, at the steady pace
    int refusedInARow_ = 0;
};

}  // namespace server
