// A spell for which the fish stand still. Each system that moves them has its own.
#pragma once

#include "engine/core/Clock.h"

inline float secondsSince(engine::Clock::SteadyTime start) {
    return std::chrono::duration<float>(engine::Clock::get().steadyTime() - start).count();
}

struct Freeze {
    bool isInForce() const { return secondsSince(start) < duration; }

    float duration = 0;
    engine::Clock::SteadyTime start = engine::Clock::get().steadyTime();
};
