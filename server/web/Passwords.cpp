#include "web/Passwords.h"

#include <algorithm>
#include <thread>

#include "base/Refusal.h"
#include "store/Secrets.h"

namespace server {
namespace {

constexpr std::size_t allowedFailures = 5;
constexpr Millis failureMemory = oneMinute;
// A household of players shares one address, and they may all log in at once.
constexpr std::size_t mostTurnsPerAddress = 16;
constexpr std::size_t mostOpenings = 20;
constexpr Millis openingMemory = 60 * oneMinute;

int turnsOnThisMachine() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? static_cast<int>(cores) - 1 : 1;
}

Refusal tooManyFailures() {
    return Refusal{"登录失败的次数太多，请稍后再试。", Refusal::LoginFailed};
}

}  // namespace

// Gives the turn back as it goes, with a failure if it was one.
struct Passwords::TurnEnd {
    Passwords& passwords;
    const std::string& address;
    Millis now;
    bool failed;

    ~TurnEnd() { passwords.finish(address, failed, now); }
};

Passwords::Passwords(Options options, Clock clock)
    : options_{std::move(options)},
      clock_{std::move(clock)},
      freeTurns_{options_.turns > 0 ? options_.turns : turnsOnThisMachine()} {}

std::string Passwords::hash(const std::string& address, const std::string& password) {
    const Millis now = clock_();
    awaitTurn(address, Kind::Opening, now);
    const TurnEnd end{*this, address, now, false};
    return hashPassword(password, options_.rounds);
}

bool Passwords::match(const std::string& address, const std::string& password, const std::string& hash) {
    const Millis now = clock_();
    awaitTurn(address, Kind::Check, now);
    TurnEnd end{*this, address, now, false};  // only a wrong password is a failure, never a fault of the server's
    end.failed = !passwordMatches(password, hash);
    return !end.failed;
}

bool Passwords::Record::forgetUpTo(Millis failuresTime, Millis openingsTime) {
    while (!failures.empty() && failures.front() <= failuresTime) failures.pop_front();
    while (!openings.empty() && openings.front() <= openingsTime) openings.pop_front();
    return failures.empty() && openings.empty() && waiting.empty() && hashing == 0;
}

void Passwords::awaitTurn(const std::string& address, Kind kind, Millis now) {
    std::unique_lock lock{mutex_};
    Record& record = admit(address, kind, now);
    Turn turn;
    record.waiting.push_back(&turn);
    if (record.waiting.size() == 1) round_.push_back(address);
    grantTurns();
    granted_.wait(lock, [&turn] { return turn.state != Turn::Waiting; });
    if (turn.state == Turn::Refused) throw tooManyFailures();

    lock.unlock();
    if (options_.watch) options_.watch(address);
}

// All addresses are swept only when their number has doubled, which keeps each login's share of the work small.
Passwords::Record& Passwords::admit(const std::string& address, Kind kind, Millis now) {
    const auto forget = [now](Record& record) { return record.forgetUpTo(now - failureMemory, now - openingMemory); };
    if (records_.size() >= 2 * recordsAtLastSweep_) {
        for (auto entry = records_.begin(); entry != records_.end();) {
            entry = forget(entry->second) ? records_.erase(entry) : std::next(entry);
        }
        recordsAtLastSweep_ = std::max<std::size_t>(records_.size(), 1);
    }

    Record& record = records_[address];
    forget(record);
    if (record.failures.size() >= allowedFailures) throw tooManyFailures();
    if (record.waiting.size() + record.hashing >= mostTurnsPerAddress) {
        throw Refusal{"服务器繁忙，请稍后再试。", Refusal::LoginFailed};
    }
    if (kind == Kind::Opening) {
        if (record.openings.size() >= mostOpenings) {
            throw Refusal{"从这个网络新开的账号太多了，请稍后再试。", Refusal::LoginFailed};
        }
        record.openings.push_back(now);
    }
    return record;
}

// A turn goes to the address that hashes the fewest, the longest waiting of those first, and that address goes to the
// back of the round while it has more waiting; so a machine that has just arrived is next, however many turns others
// hold. One that hashes as many as it may still fail checks waits for one of them to end, so that a burst of guesses
// at once is held to the share of a series; and once it has failed that often, what it has waiting is turned away.
void Passwords::grantTurns() {
    while (freeTurns_ > 0) {
        auto next = round_.end();
        for (auto address = round_.begin(); address != round_.end();) {
            Record& record = records_.at(*address);
            if (record.failures.size() >= allowedFailures) {
                for (Turn* turn : record.waiting) turn->state = Turn::Refused;
                record.waiting.clear();
                address = round_.erase(address);
                continue;
            }
            const bool mayHash = record.hashing + record.failures.size() < allowedFailures;
            if (mayHash && (next == round_.end() || record.hashing < records_.at(*next).hashing)) next = address;
            ++address;
        }
        if (next == round_.end()) break;

        const std::string address = *next;
        round_.erase(next);
        Record& record = records_.at(address);
        record.waiting.front()->state = Turn::Granted;
        record.waiting.pop_front();
        ++record.hashing;
        --freeTurns_;
        if (!record.waiting.empty()) round_.push_back(address);
    }
    granted_.notify_all();
}

void Passwords::finish(const std::string& address, bool failed, Millis now) {
    const std::scoped_lock lock{mutex_};
    Record& record = records_.at(address);
    --record.hashing;
    if (failed) record.failures.push_back(now);
    ++freeTurns_;
    grantTurns();
}

}  // namespace server
