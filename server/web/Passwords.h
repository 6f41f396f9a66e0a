// Hashes and checks the players' passwords for the logins. A hash costs a core a second or more, so an address that
// keeps giving wrong passwords is turned away for a while without a check. The address is what is counted, never the
// account, so that nobody else's failures can lock a player out. Hashes also take turns on all cores but one, which
// stays free for the requests that need none. The WebApi owns it; any thread may use it.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <semaphore>
#include <string>

#include "base/Clock.h"

namespace server {

class Passwords {
public:
    Passwords(int rounds, Clock clock);

    std::string hash(const std::string& password);
    // Throws the login refusal for an address that has failed too often lately, at once.
    bool match(const std::string& address, const std::string& password, const std::string& hash);

private:
    // A check that is under way counts as a failure until it turns out right, so that a burst of guesses at once is
    // held to the same share as a series.
    struct Record {
        std::deque<Millis> failures;  // the oldest first
        std::size_t checking = 0;

        // Returns whether nothing is left to remember.
        bool forgetFailuresUpTo(Millis time);
    };

    template <class Work>
    auto inTurn(Work work) {
        turns_.acquire();
        const struct Release {
            std::counting_semaphore<>& turns;
            ~Release() { turns.release(); }
        } release{turns_};
        return work();
    }

    void admit(const std::string& address, Millis now);
    void settle(const std::string& address, bool matched, Millis now);

    const int rounds_;
    const Clock clock_;
    std::counting_semaphore<> turns_;
    std::mutex mutex_;
    std::map<std::string, Record> records_;  // of the addresses that failed lately, or are being checked
    std::size_t recordsAtLastSweep_ = 0;
};

}  // namespace server
