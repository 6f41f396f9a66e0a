/*
 * Counts a player's bullets by going through the groups whose number has five digits and comparing
 * each member's data id with the player's.
 */
#include "room/entities/Groups.h"

#include "room/ecs/World.h"
#include "room/entities/Components.h"

int group::countBullets(ecs::World& world, std::int64_t playerId) {
    int count = 0;
    for (const auto& [name, each] : world.getGroupManager().getGroups()) {
        if (!isBullet(each.number)) continue;
        for (const ecs::Entity* bullet : each.members) {
            if (bullet->getComponent<DataComponent>()->id == playerId) ++count;
        }
    }
    return count;
}
