/*
 * Keeps a node's timers in a list, from which each frame's `advance` calls those that are due.
 * Cancelling only marks an entry, and the end of `advance` erases the marked ones, so a callback
 * may start or cancel timers during the walk.
 */
#include "engine/scene/Timer.h"

#include <cmath>

namespace engine {

void Timers::start(const TimerKey& key, Callback callback, float interval, int repeats) {
    if (Timer* running = find(key)) {
        running->interval = interval;
        return;
    }
    timers_.push_back(std::make_unique<Timer>(Timer{key, std::move(callback), interval, repeats}));
}

void Timers::cancel(const TimerKey& key) {
    if (Timer* timer = find(key)) timer->ended = true;
}

void Timers::cancelAll() {
    for (const auto& timer : timers_) timer->ended = true;
}

void Timers::advance(float dt) {
    // Sixty frames of 1/60 s in single precision fall a hair short of a second.
    constexpr double tolerance = 1e-4;

    // NOLINTNEXTLINE(modernize-loop-convert): callbacks make the list grow
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        // Each entry has its own heap block, so this reference survives a callback that makes the
        // vector grow.
        Timer& timer = *timers_[i];
        if (timer.ended) continue;
        timer.elapsed += dt;
        if (timer.elapsed + tolerance < timer.interval) continue;

        const auto elapsed = static_cast<float>(timer.elapsed);
        // With an interval of 1 and 2.5 elapsed, the callback gets 2.5 and 0.5 carries over.
        timer.elapsed = timer.interval > 0 ? std::fmod(timer.elapsed - timer.interval, timer.interval) : 0;
        // Zero repeats fire once, two fire three times. Marking comes before the call, so the
        // callback can start the same key anew.
        if (timer.repeats != forever) timer.ended = timer.repeats-- == 0;
        timer.callback(elapsed);
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->ended; });
}

Timers::Timer* Timers::find(const TimerKey& key) const {
    for (const auto& timer : timers_) {
        if (!timer->ended && timer->key == key) return timer.get();
    }
    return nullptr;
}

}  // namespace engine
