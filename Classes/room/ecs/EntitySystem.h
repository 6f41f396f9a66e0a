// Per-frame logic over exactly those entities that carry the component types it requires. The system manager owns it.
#pragma once

#include "room/ecs/Entity.h"

namespace ecs {

class EntitySystem {
public:
    using Entities = ImmutableBag<Entity*>;

    EntitySystem(const EntitySystem&) = delete;
    EntitySystem& operator=(const EntitySystem&) = delete;
    virtual ~EntitySystem() = default;

    /// Once, after every system has been registered.
    virtual void initialize() {}
    void process();

    /// Takes or drops the entity, as its components say.
    void change(Entity& entity);
    void remove(Entity& entity);
    int getEntityCount() const { return members_.getCount(); }

    void setWorld(World& world) { world_ = &world; }
    void setSystemBit(Bits bit) { systemBit_ = bit; }

protected:
    /// A system that requires nothing never holds an entity.
    explicit EntitySystem(Bits requiredTypes = {}) : requiredTypes_(requiredTypes) {}

    virtual bool checkProcessing() = 0;
    virtual void begin() {}
    virtual void processEntities(const Entities& entities) = 0;
    virtual void end() {}
    virtual void added(Entity&) {}
    virtual void removed(Entity&) {}

    World& world() const { return *world_; }

private:
    bool holds(const Entity& entity) const { return (entity.getSystemBits() & systemBit_).any(); }

    World* world_ = nullptr;
    Bits systemBit_;
    Bits requiredTypes_;
    Bag<Entity*> members_;
};

/// Runs whenever it is asked to, on one entity after the other.
class EntityProcessingSystem : public EntitySystem {
protected:
    using EntitySystem::EntitySystem;

    bool checkProcessing() override { return true; }
    void processEntities(const Entities& entities) override;
    virtual void processEntity(Entity& entity) = 0;
};

}  // namespace ecs
