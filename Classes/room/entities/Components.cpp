/*
 * Turns a heading and a pace into a velocity, and ties a sprite and its particles to the life of
 * their component.
 */
#include "room/entities/Components.h"

#include "engine/scene/ParticleSystem.h"
#include "room/entities/Heading.h"

void VelocityComponent::steer(float heading, float pixelsPerSecond) {
    // Heading 90 at 100 pixels a second gives about (0, 100).
    const engine::Vec2 velocity = directionOf(heading) * pixelsPerSecond;
    vx = velocity.x;
    vy = velocity.y;
    angle = heading;
    speed = pixelsPerSecond;
}

RenderComponent::~RenderComponent() {
    if (sprite) sprite->removeFromParent();
    for (engine::Node* particle : particles) particle->removeFromParent();
}

void RenderComponent::addParticle(std::string_view file) {
    particles.emplace_back(engine::ParticleSystem::create(file));
}
