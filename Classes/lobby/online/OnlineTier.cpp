/*
 * Finds the first unclaimed reward by walking the player's claims and the reward table side by
 * side, and works out the online time still needed for it.
 */
#include "lobby/online/OnlineTier.h"

#include "common/CommonGlobal.h"

std::optional<OnlineTier> OnlineTier::current() {
    const auto& claims = *CommonGlobal::getInstance()->getLoginProt().online_reward;
    const auto& rewards = CommonGlobal::getInstance()->getOnlineRewardInfo().stages;
    // The shorter list ends the search, so the index fits both.
    for (std::size_t i = 0; i < claims.size() && i < rewards.size(); ++i) {
        if (claims[i] <= 0) return OnlineTier{static_cast<int>(i), rewards[i]};
    }
    return std::nullopt;
}

std::int64_t OnlineTier::secondsLeft() const {
    // With a condition of 600 and an online time of 540500, 600 - 540 leaves 60 seconds.
    return reward.condition - CommonGlobal::getInstance()->getLoginProt().today_online_time / 1000;
}
