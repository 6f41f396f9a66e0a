/*
 * Counts down the frames that an entity spends outside the window, whose size is read once in
 * initialize, and removes it at zero.
 */
#include "room/systems/BoundaryCheckSystem.h"

#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "room/entities/Components.h"

BoundaryCheckSystem::BoundaryCheckSystem()
    : EntityProcessingSystem(ecs::bitsOf<PositionComponent, RenderComponent, BoundaryCheckComponent>()) {}

BoundaryCheckSystem::~BoundaryCheckSystem() {
    engine::logLine("~BoundaryCheckSystem");
}

void BoundaryCheckSystem::initialize() {
    windowSize_ = engine::windowSize();
}

void BoundaryCheckSystem::processEntity(ecs::Entity& entity) {
    const engine::Vec2 position = entity.getComponent<PositionComponent>()->point();
    const engine::Size size = entity.getComponent<RenderComponent>()->sprite->contentSize();
    int& framesLeft = entity.getComponent<BoundaryCheckComponent>()->count;
    // The frames need not be consecutive, as nothing here refills the count: from 3, the third
    // frame outside removes the entity.
    if (BoundaryCheckComponent::isOutside(position, size, windowSize_)) --framesLeft;
    if (framesLeft <= 0) entity.remove();
}
