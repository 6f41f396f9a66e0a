// An id that carries components. The entity manager owns it and hands it out again after its removal, so nobody keeps
// a pointer to it past the `loopStart` that removed it.
#pragma once

#include <string>
#include <string_view>

#include "room/ecs/EntityManager.h"

namespace ecs {

class Entity {
public:
    Entity(World& world, int id);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// Reused after removal.
    int getId() const { return id_; }
    /// Never reused while the world lives.
    int getUniqueId() const { return uniqueId_; }
    void setUniqueId(int uniqueId) { uniqueId_ = uniqueId; }
    bool isActive() const { return entityManager_.isActive(id_); }
    std::string toString() const { return "Entity[" + std::to_string(id_) + "]\n"; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        entityManager_.addComponent(*this, ComponentTypeManager::getTypeFor<T>(),
                                    std::make_unique<T>(std::forward<Args>(args)...));
        return *getComponent<T>();
    }
    template <class T>
    void removeComponent() {
        entityManager_.removeComponent(*this, ComponentTypeManager::getTypeFor<T>());
    }
    /// Null when it has none.
    template <class T>
    T* getComponent() const {
        return static_cast<T*>(entityManager_.getComponent(id_, ComponentTypeManager::getTypeFor<T>()));
    }
    const ImmutableBag<Component*>& getComponents() const { return entityManager_.getComponents(*this); }

    /// Both take effect at the next `loopStart`: the entity joins the systems that want it, or it goes.
    void refresh();
    void remove();

    void setGroup(std::string_view name);
    void setTag(std::string_view tag);

    // Which component types it carries, and which systems hold it.

    Bits getTypeBits() const { return typeBits_; }
    void setTypeBits(Bits bits) { typeBits_ = bits; }
    void addTypeBit(Bits bit) { typeBits_ |= bit; }
    void removeTypeBit(Bits bit) { typeBits_ &= ~bit; }
    Bits getSystemBits() const { return systemBits_; }
    void setSystemBits(Bits bits) { systemBits_ = bits; }
    void addSystemBit(Bits bit) { systemBits_ |= bit; }
    void removeSystemBit(Bits bit) { systemBits_ &= ~bit; }
    void reset() { typeBits_ = systemBits_ = {}; }

private:
    World& world_;
    EntityManager& entityManager_;
    int id_;
    int uniqueId_ = 0;
    Bits typeBits_;
    Bits systemBits_;
};

}  // namespace ecs
