// What an entity's group says about it. Fish and bullets are grouped by their model's id, of four and of five digits.
#pragma once

#include <cstdint>
#include <string_view>

namespace ecs {
class World;
}

namespace group {

inline constexpr std::string_view net = "net", dyingNet = "dyingnet", explosion = "explosion";

constexpr bool isFish(int number) {
    return number >= 1000 && number <= 9999;
}

constexpr bool isBullet(int number) {
    return number >= 10000 && number <= 99999;
}

/// How many bullets one player has on the table.
int countBullets(ecs::World& world, std::int64_t playerId);

}  // namespace group
