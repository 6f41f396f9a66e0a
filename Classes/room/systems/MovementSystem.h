// Moves everything along its velocity, and removes what has drifted far from the table. The world owns it.
#pragma once

#include "room/ecs/EntitySystem.h"
#include "room/systems/Freeze.h"

class MovementSystem : public ecs::EntityProcessingSystem {
public:
    MovementSystem();
    ~MovementSystem() override;

    /// Holds the fish, and only them, from now on.
    void freeze(float seconds) { freeze_ = {seconds}; }

private:
    void begin() override { frozen_ = freeze_.isInForce(); }
    void processEntity(ecs::Entity& entity) override;

    Freeze freeze_;
    bool frozen_ = false;
};
