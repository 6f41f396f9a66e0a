/*
 * Numbers component types and system classes on first request.
 */
#include "room/ecs/Types.h"

namespace ecs {

void ComponentType::init() {
    // Ids start at 1 but bits at 0, so the first type gets id 1 and bit 0.
    bit_ = Bits{}.set(nextId_ - 1);
    id_ = nextId_++;
}

void ComponentTypeManager::enrol(ComponentType& type) {
    type.init();
    componentTypes_.push_back(&type);
}

void ComponentTypeManager::deleteComponentTypes() {
    // Back at id 0, a type is enrolled anew when next asked for.
    for (ComponentType* type : componentTypes_) *type = {};
    componentTypes_.clear();
}

Bits SystemBitManager::getBitFor(std::type_index system) {
    if (!systemBits_.contains(system)) systemBits_.emplace(system, Bits{}.set(systemBits_.size()));
    return systemBits_.at(system);
}

}  // namespace ecs
