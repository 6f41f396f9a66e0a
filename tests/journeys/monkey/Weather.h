// How badly the network behaves, and the dice that decide each mishap. `MonkeyGame` owns it.
#pragma once

#include <chrono>

#include "base/Random.h"
#include "engine/core/Clock.h"

struct Weather {
    using Time = engine::Clock::SteadyTime;

    explicit Weather(std::uint64_t seed) : dice(seed) {}

    static Time now() { return engine::Clock::get().steadyTime(); }
    Time within(int milliseconds) { return now() + std::chrono::milliseconds{dice.between(0, milliseconds)}; }
    bool isCalm() const { return roughness == 0; }
    /// Whether something happens now that has this chance in the roughest weather.
    bool brings(double chance) { return dice.chance(chance * roughness); }

    server::Random dice;
    /// From 0 to 1.
    double roughness = 0;
};
