#include "room/systems/MovementSystem.h"

#include "engine/core/Log.h"
#include "room/ecs/World.h"
#include "room/entities/Components.h"
#include "room/entities/Groups.h"

namespace {

/// A bullet sits out the rest of a longer frame, or it would be beyond recall before a wall could turn it. Fish keep
/// to the server's timetable.
constexpr float longestBulletStep = 0.1F;

bool isLost(float coordinate) {
    return coordinate < -1000 || coordinate > 2000;
}

}  // namespace

MovementSystem::MovementSystem() : EntityProcessingSystem(ecs::bitsOf<VelocityComponent, PositionComponent>()) {}

MovementSystem::~MovementSystem() {
    engine::logLine("~MovementSystem");
}

void MovementSystem::processEntity(ecs::Entity& entity) {
    const int model = world().getGroupManager().getGroupNumberOf(entity);
    if (frozen_ && group::isFish(model)) return;

    const float step = group::isBullet(model) ? std::min(world().getDelta(), longestBulletStep) : world().getDelta();
    const auto& velocity = *entity.getComponent<VelocityComponent>();
    auto& position = *entity.getComponent<PositionComponent>();
    position.x += velocity.vx * step;
    position.y += velocity.vy * step;
    if (isLost(position.x) || isLost(position.y)) entity.remove();
}
