// Starts each entity's animation, once, and removes the entity when one that does not repeat is over. The world owns
// it.
#pragma once

#include "engine/scene/Node.h"
#include "room/ecs/EntitySystem.h"

class AnimateSystem : public ecs::EntityProcessingSystem {
public:
    /// The layer takes any sprite that is on none, since actions run only on stage.
    explicit AnimateSystem(engine::Node& layer);
    ~AnimateSystem() override;

private:
    void processEntity(ecs::Entity& entity) override;

    engine::Node& layer_;
};
