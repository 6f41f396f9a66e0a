/*
 * Gives each new system its world and bit before storing it, and later initializes the systems in
 * order of registration.
 */
#include "room/ecs/SystemManager.h"

namespace ecs {

void SystemManager::enrol(std::type_index type, std::unique_ptr<EntitySystem> system) {
    system->setWorld(world_);
    system->setSystemBit(SystemBitManager::getBitFor(type));
    systemsByType_[type] = system.get();
    systems_.add(std::move(system));
}

void SystemManager::initializeAll() {
    for (const auto& system : systems_) system->initialize();
}

}  // namespace ecs
