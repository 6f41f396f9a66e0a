/*
 * Keeps a system's members in step with the type bits of entities, and runs the system over them
 * when it is due.
 */
#include "room/ecs/EntitySystem.h"

namespace ecs {

void EntitySystem::process() {
    if (!checkProcessing()) return;
    begin();
    processEntities(members_);
    end();
}

void EntitySystem::change(Entity& entity) {
    // Extra components do no harm: if 0110 is required, 1110 qualifies and 0100 does not.
    const bool wanted = requiredTypes_.any() && (entity.getTypeBits() & requiredTypes_) == requiredTypes_;
    if (!wanted) return remove(entity);
    // Repeated refreshes must not add a member twice.
    if (holds(entity)) return;

    members_.add(&entity);
    entity.addSystemBit(systemBit_);
    added(entity);
}

void EntitySystem::remove(Entity& entity) {
    if (!holds(entity)) return;
    members_.remove(&entity);
    entity.removeSystemBit(systemBit_);
    removed(entity);
}

void EntityProcessingSystem::processEntities(const Entities& entities) {
    // By index, because replacing a component changes the members at once.
    for (int i = 0; i < entities.getCount(); ++i) processEntity(*entities.get(i));
}

}  // namespace ecs
