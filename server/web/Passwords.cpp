#include "web/Passwords.h"

#include <algorithm>
#include <thread>

#include "base/Refusal.h"
#include "store/Secrets.h"

namespace server {
namespace {

constexpr std::size_t allowedFailures = 5;
constexpr Millis failureMemory = oneMinute;

std::ptrdiff_t hashingThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? cores - 1 : 1;
}

}  // namespace

Passwords::Passwords(int rounds, Clock clock) : rounds_{rounds}, clock_{std::move(clock)}, turns_{hashingThreads()} {}

std::string Passwords::hash(const std::string& password) {
    return inTurn([&] { return hashPassword(password, rounds_); });
}

bool Passwords::match(const std::string& address, const std::string& password, const std::string& hash) {
    const Millis now = clock_();
    admit(address, now);
    try {
        const bool matched = inTurn([&] { return passwordMatches(password, hash); });
        settle(address, matched, now);
        return matched;
    } catch (...) {
        settle(address, false, now);
        throw;
    }
}

bool Passwords::Record::forgetFailuresUpTo(Millis time) {
    while (!failures.empty() && failures.front() <= time) failures.pop_front();
    return failures.empty() && checking == 0;
}

// All addresses are swept only when their number has doubled, which keeps each login's share of the work small.
void Passwords::admit(const std::string& address, Millis now) {
    const std::scoped_lock lock{mutex_};
    const Millis remembered = now - failureMemory;
    if (records_.size() >= 2 * recordsAtLastSweep_) {
        for (auto entry = records_.begin(); entry != records_.end();) {
            entry = entry->second.forgetFailuresUpTo(remembered) ? records_.erase(entry) : std::next(entry);
        }
        recordsAtLastSweep_ = std::max<std::size_t>(records_.size(), 1);
    }

    Record& record = records_[address];
    record.forgetFailuresUpTo(remembered);
    if (record.failures.size() + record.checking >= allowedFailures) {
        throw Refusal{"登录失败的次数太多，请稍后再试。", Refusal::LoginFailed};
    }
    ++record.checking;
}

void Passwords::settle(const std::string& address, bool matched, Millis now) {
    const std::scoped_lock lock{mutex_};
    Record& record = records_[address];
    --record.checking;
    if (!matched) record.failures.push_back(now);
}

}  // namespace server
