/*
 * Builds both times from a base, either the machine's clock or a fixed start, plus one shared
 * count of advanced nanoseconds, so they move together.
 */
#include "engine/core/Clock.h"

#include <utility>

namespace engine {

Clock::SteadyTime Clock::steadyTime() const {
    return (manualStart_ ? SteadyTime{} : std::chrono::steady_clock::now()) + advanced();
}

Clock::WallTime Clock::wallTime() const {
    return (manualStart_ ? *manualStart_ : std::chrono::system_clock::now()) + advanced();
}

void Clock::advance(std::chrono::duration<double> time) {
    // Rounded up, so that any positive step moves the clock by at least a nanosecond.
    advancedNanoseconds_ += std::chrono::ceil<std::chrono::nanoseconds>(time).count();
}

float Clock::takeFrameTime() {
    const SteadyTime now = steadyTime();
    return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}

}  // namespace engine
