// What play does to a person's account, each step one transaction.
#pragma once

#include <optional>
#include <vector>

#include "store/Store.h"

namespace server {

struct Earnings {
    Account account;  // afterwards
    std::vector<Level> levelsReached;
    std::optional<Task> taskAdvanced;
    bool taskDone = false;
};

// Empty, and nothing is taken, if the player cannot afford it. Otherwise the gold that is left.
std::optional<std::int64_t> spendGold(Store& store, PlayerId player, std::int64_t cost);

// Pays for the fish, and for the levels and the daily task that it completes.
Earnings creditCatch(Store& store, PlayerId player, const Room& room, int cannon, const Species& species,
                     const Reward& reward);

// The first of the room's daily tasks that the player has not finished, or null.
const Task* taskInHand(const Store& store, PlayerId player, const Room& room);

}  // namespace server
