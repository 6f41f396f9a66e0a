// The entities and systems of one table. Changes of membership wait for the start of the next frame, so that no list
// changes under a system that is walking it. The room scene owns it. Main thread only.
#pragma once

#include "room/ecs/GroupManager.h"
#include "room/ecs/SystemManager.h"
#include "room/ecs/TagManager.h"

namespace ecs {

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// It belongs to no system until it has been refreshed.
    Entity& createEntity() { return entityManager_.create(); }
    Entity* getEntity(int id) const { return entityManager_.getEntity(id); }
    void refreshEntity(Entity& entity) { refreshQueue_.add(&entity); }
    void deleteEntity(Entity& entity);

    /// Applies the queued refreshes, and then the queued removals.
    void loopStart();
    /// The length of this frame in seconds.
    float getDelta() const { return delta_; }
    void setDelta(float delta) { delta_ = delta; }

    SystemManager& getSystemManager() { return systemManager_; }
    EntityManager& getEntityManager() { return entityManager_; }
    GroupManager& getGroupManager() { return groupManager_; }
    TagManager& getTagManager() { return tagManager_; }

private:
    Bag<Entity*> refreshQueue_;
    Bag<Entity*> deleteQueue_;
    TagManager tagManager_;
    GroupManager groupManager_;
    SystemManager systemManager_{*this};
    EntityManager entityManager_{*this};
    float delta_ = 0;
};

}  // namespace ecs
