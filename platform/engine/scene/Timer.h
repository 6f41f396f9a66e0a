// A node's timed callbacks. The node owns them and `Scheduler` advances them.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Tells a node's timers apart: by the member function that they call, or by a name.
class TimerKey {
public:
    TimerKey(const char* name) : bytes_(name) {}

    template <class T, class Signature>
    TimerKey(Signature T::*method) : bytes_(sizeof method, '\0') {
        std::memcpy(bytes_.data(), &method, sizeof method);
    }

    bool operator==(const TimerKey&) const = default;

private:
    std::string bytes_;
};

class Timers {
public:
    using Callback = std::function<void(float elapsed)>;
    static constexpr int forever = -1;

    /// A timer that is already running only takes the new interval.
    void start(const TimerKey& key, Callback callback, float interval, int repeats);
    void cancel(const TimerKey& key);
    void cancelAll();
    bool isRunning(const TimerKey& key) const { return find(key) != nullptr; }
    bool isEmpty() const { return timers_.empty(); }

    /// Each timer fires at most once, however long the frame was.
    void advance(float dt);

private:
    struct Timer {
        TimerKey key;
        Callback callback;
        float interval;
        int repeats;
        double elapsed = 0;
        bool ended = false;
    };

    Timer* find(const TimerKey& key) const;

    // Callbacks start and cancel timers, so an ended one is only marked until the walk is over.
    std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace engine
