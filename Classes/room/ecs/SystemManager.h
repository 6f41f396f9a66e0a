// Owns a world's systems, one of each class.
#pragma once

#include "room/ecs/EntitySystem.h"

namespace ecs {

class SystemManager {
public:
    explicit SystemManager(World& world) : world_(world) {}

    /// Makes and registers a system. When there is one of that class already, that one stays and is returned.
    template <class T, class... Args>
    T& setSystem(Args&&... args) {
        if (!getSystem<T>()) enrol(typeid(T), std::make_unique<T>(std::forward<Args>(args)...));
        return *getSystem<T>();
    }

    /// Null when none is registered.
    template <class T>
    T* getSystem() const {
        const auto found = systemsByType_.find(typeid(T));
        return found == systemsByType_.end() ? nullptr : static_cast<T*>(found->second);
    }

    /// In the order of their registration.
    const ImmutableBag<std::unique_ptr<EntitySystem>>& getSystems() const { return systems_; }
    void initializeAll();

private:
    void enrol(std::type_index type, std::unique_ptr<EntitySystem> system);

    World& world_;
    std::map<std::type_index, EntitySystem*> systemsByType_;
    Bag<std::unique_ptr<EntitySystem>> systems_;
};

}  // namespace ecs
