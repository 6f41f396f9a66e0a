/*
 * Gives each sprite its action on the first pass that finds one, and chains the entity's removal
 * behind an action that does not repeat. A flag in the component keeps later passes from starting
 * it again.
 */
#include "room/systems/AnimateSystem.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "room/entities/Components.h"

using namespace engine;

namespace {

Action withEnding(const AnimateComponent& animation, ecs::Entity& entity) {
    if (animation.ending == AnimateComponent::repeat) return act::forever(animation.action);
    // The call cannot outlive the entity: its render component stops the sprite's actions as it goes.
    return act::sequence(animation.action, act::call([&entity] { entity.remove(); }));
}

}  // namespace

AnimateSystem::AnimateSystem(Node& layer)
    : EntityProcessingSystem(ecs::bitsOf<RenderComponent, AnimateComponent>()), layer_(layer) {}

AnimateSystem::~AnimateSystem() {
    logLine("~AnimateSystem");
}

void AnimateSystem::processEntity(ecs::Entity& entity) {
    auto& animation = *entity.getComponent<AnimateComponent>();
    if (animation.started) return;
    Sprite* sprite = entity.getComponent<RenderComponent>()->sprite;
    // The flag stays unset here, so an entity that gets its sprite later is tried again on the
    // next pass.
    if (!sprite) return;

    const Action action = withEnding(animation, entity);
    sprite->run(action);
    if (Node* shadow = sprite->childByTag(RenderComponent::shadowTag)) shadow->run(action);
    if (!sprite->parent()) layer_.add(sprite);
    animation.started = true;
}
