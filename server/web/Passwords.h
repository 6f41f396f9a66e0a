// Hashes and checks the players' passwords for the logins. A hash costs a core a second or more, so the hashes take
// turns on all cores but one, which stays free for the requests that need none, and the turns go round the addresses
// that wait for one: whatever one machine asks for, it delays another machine's login by a hash or so. An address
// holds only so many turns waiting, opens only so many accounts an hour, and after a few wrong passwords is turned
// away for a while without a check. The address is what is counted, never the account, so that nobody else's failures
// can lock a player out. The WebApi owns it; any thread may use it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>

#include "base/Clock.h"

namespace server {

class Passwords {
public:
    struct Options {
        int rounds;
        int turns = 0;  // how many hashes at once; 0 for all cores but one
        // Called as each hash begins, on the thread that does it, with the address that it is for. Tests watch the
        // turns with it, and hold them up.
        std::function<void(const std::string& address)> watch;
    };

    Passwords(Options options, Clock clock);

    // For a new account. Throws the refusal, at once, for an address that has opened enough lately.
    std::string hash(const std::string& address, const std::string& password);
    // Throws the login refusal for an address that has failed too often lately, at once.
    bool match(const std::string& address, const std::string& password, const std::string& hash);

private:
    enum class Kind { Opening, Check };

    struct Turn {
        enum State { Waiting, Granted, Refused } state = Waiting;
    };

    struct Record {
        std::deque<Millis> failures;  // the oldest first
        std::deque<Millis> openings;  // likewise
        std::deque<Turn*> waiting;
        std::size_t hashing = 0;

        // Returns whether nothing is left to remember.
        bool forgetUpTo(Millis failuresTime, Millis openingsTime);
    };

    struct TurnEnd;

    void awaitTurn(const std::string& address, Kind kind, Millis now);
    Record& admit(const std::string& address, Kind kind, Millis now);
    void grantTurns();
    void finish(const std::string& address, bool failed, Millis now);

    const Options options_;
    const Clock clock_;
    std::mutex mutex_;
    std::condition_variable granted_;
    int freeTurns_;
    std::map<std::string, Record> records_;  // of the addresses that failed or opened lately, or wait or hash
    std::size_t recordsAtLastSweep_ = 0;
    std::list<std::string> round_;  // the addresses that wait for a turn, the longest waiting first
};

}  // namespace server
