/*
 * Creates, recycles and dismantles entities, and keeps their components in one table per component
 * type, indexed by entity id. The type bits of an entity mirror those tables, and refresh has the
 * systems decide on membership from these bits. Adding or removing a component therefore changes
 * no membership until a refresh, except that replacing one refreshes at once.
 */
#include "room/ecs/EntityManager.h"

#include "room/ecs/World.h"

namespace ecs {

EntityManager::EntityManager(World& world) : world_(world) {}

EntityManager::~EntityManager() = default;

Entity& EntityManager::create() {
    // With an empty pool the index is -1, for which the bag returns null, and a new entity is
    // made.
    Entity* entity = reusePool_.remove(reusePool_.getCount() - 1);
    if (!entity) {
        // The size is read before the append, so ids run 0, 1, 2 and match the index in storage_.
        entity = storage_.emplace_back(std::make_unique<Entity>(world_, static_cast<int>(storage_.size()))).get();
    }
    entity->reset();
    entity->setUniqueId(createdCount_++);
    entitiesById_.set(entity->getId(), entity);
    return *entity;
}

void EntityManager::remove(Entity& entity) {
    // A second removal would put the entity into the pool twice, and two later creations would
    // share it.
    if (!entity.isActive()) return;
    entitiesById_.set(entity.getId(), nullptr);
    // Without type bits no system wants the entity, so the refresh drops it everywhere. The
    // components go only afterwards, so that a system's removed can still read them.
    entity.setTypeBits({});
    refresh(entity);
    removeComponentsOfEntity(entity);
    reusePool_.add(&entity);
}

void EntityManager::removeAllEntities() {
    for (int id = 0; id < entitiesById_.getCapacity(); ++id) {
        if (Entity* entity = getEntity(id)) remove(*entity);
    }
}

void EntityManager::refresh(Entity& entity) {
    for (const auto& system : world_.getSystemManager().getSystems()) system->change(entity);
}

void EntityManager::addComponent(Entity& entity, const ComponentType& type, std::unique_ptr<Component> component) {
    if (getComponent(entity.getId(), type)) {
        removeComponent(entity, type);
        // The type bit is gone by now, so systems that require it drop the entity; another refresh
        // has to bring it back.
        refresh(entity);
    }
    if (!componentBags_.get(type.getId())) componentBags_.set(type.getId(), std::make_unique<ComponentsByEntity>());
    componentBags_.get(type.getId())->set(entity.getId(), std::move(component));
    entity.addTypeBit(type.getBit());
}

void EntityManager::removeComponent(Entity& entity, const ComponentType& type) {
    if (auto* components = componentBags_.get(type.getId())) components->set(entity.getId(), nullptr);
    entity.removeTypeBit(type.getBit());
}

void EntityManager::removeComponentsOfEntity(Entity& entity) {
    for (int type = 0; type < componentBags_.getCapacity(); ++type) {
        if (auto* components = componentBags_.get(type)) components->set(entity.getId(), nullptr);
    }
    entity.setTypeBits({});
}

const ImmutableBag<Component*>& EntityManager::getComponents(const Entity& entity) {
    scratchComponents_.clear();
    for (int type = 0; type < componentBags_.getCapacity(); ++type) {
        const auto* components = componentBags_.get(type);
        if (components && components->get(entity.getId())) scratchComponents_.add(components->get(entity.getId()));
    }
    return scratchComponents_;
}

}  // namespace ecs
