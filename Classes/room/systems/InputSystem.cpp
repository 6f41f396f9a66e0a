#include "room/systems/InputSystem.h"

#include "engine/core/Log.h"
#include "room/entities/EntityFactory.h"

InputSystem::~InputSystem() {
    engine::logLine("~InputSystem");
}

void InputSystem::onTouchBegan(engine::Vec2 touch, int cannonId, engine::Vec2 muzzle, std::int64_t owner) {
    EntityFactory::getInstance()->createBullet(owner, cannonId, touch, muzzle);
}
