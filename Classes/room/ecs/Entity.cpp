/*
 * Passes an entity's requests on to its world; refresh and remove are only queued there, whereas a
 * group or tag changes at once.
 */
#include "room/ecs/Entity.h"

#include "room/ecs/World.h"

namespace ecs {

Entity::Entity(World& world, int id) : world_(world), entityManager_(world.getEntityManager()), id_(id) {}

void Entity::refresh() {
    world_.refreshEntity(*this);
}

void Entity::remove() {
    world_.deleteEntity(*this);
}

void Entity::setGroup(std::string_view name) {
    world_.getGroupManager().set(name, *this);
}

void Entity::setTag(std::string_view tag) {
    world_.getTagManager().subscribe(tag, *this);
}

}  // namespace ecs
