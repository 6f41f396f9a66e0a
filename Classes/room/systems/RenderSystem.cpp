/*
 * Copies each entity's position to its sprite and particles on every pass, and turns the sprite,
 * but not the particles, to the entity's heading. A node joins the layer on the first pass that
 * finds it without a parent.
 */
#include "room/systems/RenderSystem.h"

#include "engine/core/Log.h"
#include "room/entities/Components.h"
#include "room/entities/Heading.h"

RenderSystem::RenderSystem(engine::Node& layer)
    : EntityProcessingSystem(ecs::bitsOf<PositionComponent, VelocityComponent, RenderComponent>()), layer_(layer) {}

RenderSystem::~RenderSystem() {
    engine::logLine("~RenderSystem");
}

void RenderSystem::processEntity(ecs::Entity& entity) {
    processSprite(entity);
    processParticle(entity);
}

void RenderSystem::processSprite(const ecs::Entity& entity) {
    engine::Sprite* sprite = entity.getComponent<RenderComponent>()->sprite;
    if (!sprite) return;
    // Pictures face up, and nodes turn clockwise.
    sprite->setRotation(headingUp - entity.getComponent<VelocityComponent>()->angle);
    show(*sprite, entity);
}

void RenderSystem::processParticle(const ecs::Entity& entity) {
    for (engine::Node* particle : entity.getComponent<RenderComponent>()->particles) show(*particle, entity);
}

void RenderSystem::show(engine::Node& node, const ecs::Entity& entity) {
    node.setPosition(entity.getComponent<PositionComponent>()->point());
    // A node that has a parent already stays there, and its position then counts in that parent's
    // space.
    if (!node.parent()) layer_.add(&node, {.z = zOrder});
}
