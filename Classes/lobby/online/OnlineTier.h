// The player's place in the table of rewards for staying online, as the global state has it now.
#pragma once

#include <optional>

#include "http/records/Configuration.h"

struct OnlineTier {
    /// The first reward that is not claimed; nothing when today has no more, or the table lacks it.
    static std::optional<OnlineTier> current();

    /// Below zero once the online time has passed what the reward needs.
    std::int64_t secondsLeft() const;
    bool isDue() const { return secondsLeft() <= 0; }

    int index = 0;
    LineReward reward;
};
