// Owns a world's entities and their components. Entities and their ids are recycled, the last removed first.
#pragma once

#include "room/ecs/Bag.h"
#include "room/ecs/Types.h"

namespace ecs {

class Entity;
class World;

class EntityManager {
public:
    explicit EntityManager(World& world);
    ~EntityManager();

    Entity& create();
    /// At once. In the middle of a frame, `Entity::remove` is the way.
    void remove(Entity& entity);
    void removeAllEntities();
    /// Has every system take or drop the entity, at once.
    void refresh(Entity& entity);

    Entity* getEntity(int id) const { return entitiesById_.get(id); }
    bool isActive(int id) const { return getEntity(id) != nullptr; }
    int getEntityCount() const { return entitiesById_.getCount(); }
    int getTotalCreated() const { return createdCount_; }
    int getTotalRemoved() const { return createdCount_ - getEntityCount(); }

    /// One of that type which the entity already has is deleted, and the systems are told of the loss.
    void addComponent(Entity& entity, const ComponentType& type, std::unique_ptr<Component> component);
    void removeComponent(Entity& entity, const ComponentType& type);
    void removeComponentsOfEntity(Entity& entity);
    Component* getComponent(int entityId, const ComponentType& type) const {
        const auto* components = componentBags_.get(type.getId());
        return components ? components->get(entityId) : nullptr;
    }
    /// In the order of their types. The next call overwrites the bag.
    const ImmutableBag<Component*>& getComponents(const Entity& entity);

private:
    using ComponentsByEntity = Bag<std::unique_ptr<Component>>;
    static constexpr int typeCapacity = 64;

    World& world_;
    /// Every entity there has been, by id, whether live or pooled.
    std::vector<std::unique_ptr<Entity>> storage_;
    Bag<Entity*> entitiesById_;
    Bag<Entity*> reusePool_;
    int createdCount_ = 0;
    Bag<std::unique_ptr<ComponentsByEntity>> componentBags_{typeCapacity};
    Bag<Component*> scratchComponents_;
};

}  // namespace ecs
