#include "room/ecs/World.h"

namespace ecs {
namespace {

/// A new scene is built before the old one goes, and must keep the numbering that it started with.
int liveWorlds = 0;

}  // namespace

World::World() {
    ++liveWorlds;
}

World::~World() {
    // The systems hear of every removal, and components may hold what a system owns.
    entityManager_.removeAllEntities();

    if (--liveWorlds > 0) return;
    ComponentTypeManager::deleteComponentTypes();
    SystemBitManager::removeBitSets();
    ComponentType::reset();
}

void World::deleteEntity(Entity& entity) {
    if (!deleteQueue_.contains(&entity)) deleteQueue_.add(&entity);
}

void World::loopStart() {
    // By index, because a system's `added` or `removed` may queue more.
    for (int i = 0; i < refreshQueue_.getCount(); ++i) entityManager_.refresh(*refreshQueue_.get(i));
    refreshQueue_.clear();

    for (int i = 0; i < deleteQueue_.getCount(); ++i) {
        Entity& entity = *deleteQueue_.get(i);
        groupManager_.remove(entity);
        tagManager_.remove(entity);
        entityManager_.remove(entity);
    }
    deleteQueue_.clear();
}

}  // namespace ecs
