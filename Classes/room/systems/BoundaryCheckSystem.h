// Removes the fish that have swum out of the window. The world owns it.
#pragma once

#include "engine/core/Geometry.h"
#include "room/ecs/EntitySystem.h"

class BoundaryCheckSystem : public ecs::EntityProcessingSystem {
public:
    BoundaryCheckSystem();
    ~BoundaryCheckSystem() override;

    void initialize() override;

private:
    void processEntity(ecs::Entity& entity) override;

    engine::Size windowSize_;
};
