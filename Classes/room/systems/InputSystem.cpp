/*
 * Hands each touch to the entity factory as a bullet to be made, and returns the factory's answer
 * unchanged.
 */
#include "room/systems/InputSystem.h"

#include "engine/core/Log.h"
#include "room/entities/EntityFactory.h"

InputSystem::~InputSystem() {
    engine::logLine("~InputSystem");
}

bool InputSystem::onTouchBegan(engine::Vec2 touch, int cannonId, engine::Vec2 muzzle, std::int64_t owner) {
    return EntityFactory::getInstance()->createBullet(owner, cannonId, touch, muzzle);
}
