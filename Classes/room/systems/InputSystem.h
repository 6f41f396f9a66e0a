// Turns the player's own shots into bullets. It is a system only so that the world owns it: it holds no entity.
#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "room/ecs/EntitySystem.h"

class InputSystemDelegate {
public:
    /// `cannonId` is the cannon's level and `muzzle` its pivot. False when no bullet was made.
    virtual bool onTouchBegan(engine::Vec2 touch, int cannonId, engine::Vec2 muzzle, std::int64_t owner) = 0;

protected:
    ~InputSystemDelegate() = default;
};

class InputSystem : public ecs::EntityProcessingSystem, public InputSystemDelegate {
public:
    ~InputSystem() override;

    bool onTouchBegan(engine::Vec2 touch, int cannonId, engine::Vec2 muzzle, std::int64_t owner) override;

private:
    void processEntity(ecs::Entity&) override {}
};
