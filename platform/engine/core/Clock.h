// The one source of time. It follows the machine, or stands still until a test advances it. Any thread may read it.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>

#include "engine/core/Service.h"

namespace engine {

class Clock : public Service<Clock> {
public:
    using SteadyTime = std::chrono::steady_clock::time_point;
    using WallTime = std::chrono::system_clock::time_point;

    /// Given a start, the clock moves only by `advance`.
    explicit Clock(std::optional<WallTime> manualStart = std::nullopt) : manualStart_(manualStart) {}

    SteadyTime steadyTime() const;
    WallTime wallTime() const;
    void advance(std::chrono::duration<double> time);

    /// Seconds since the previous call: the length of the frame that is beginning.
    float takeFrameTime();

private:
    std::chrono::nanoseconds advanced() const { return std::chrono::nanoseconds{advancedNanoseconds_.load()}; }

    const std::optional<WallTime> manualStart_;
    std::atomic<std::int64_t> advancedNanoseconds_ = 0;
    SteadyTime lastFrame_ = steadyTime();
};

}  // namespace engine
