// Gives each class of component and of system a bit, in the order in which they are first asked for. The numbering
// starts afresh when the last world is gone.
#pragma once

#include <bitset>
#include <map>
#include <typeindex>
#include <vector>

namespace ecs {

/// A set of component types, or of systems. Numbering one too many throws.
using Bits = std::bitset<32>;

/// The base of what an entity carries. The entity manager owns them.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;
};

class ComponentType {
public:
    /// Takes the next bit and id.
    void init();
    static void reset() { nextId_ = 1; }

    Bits getBit() const { return bit_; }
    /// From 1; 0 before `init`.
    int getId() const { return id_; }

private:
    static inline int nextId_ = 1;

    Bits bit_;
    int id_ = 0;
};

class ComponentTypeManager {
public:
    /// Systems ask on every access, so each class has a variable of its own and nothing is searched.
    template <std::derived_from<Component> T>
    static const ComponentType& getTypeFor() {
        static constinit ComponentType type;
        if (type.getId() == 0) enrol(type);
        return type;
    }

    static void deleteComponentTypes();

private:
    static void enrol(ComponentType& type);

    static inline std::vector<ComponentType*> componentTypes_;
};

template <class... Components>
Bits bitsOf() {
    Bits bits;
    ((bits |= ComponentTypeManager::getTypeFor<Components>().getBit()), ...);
    return bits;
}

class SystemBitManager {
public:
    static Bits getBitFor(std::type_index system);
    static void removeBitSets() { systemBits_.clear(); }

private:
    static inline std::map<std::type_index, Bits> systemBits_;
};

}  // namespace ecs
