// Steers fish along their whole routes, rounding the corners. The world owns it. The room registers it and does not
// process it, so its fish keep the straight course that they start on.
#pragma once

#include "room/ecs/EntitySystem.h"
#include "room/systems/Freeze.h"

class FollowPathSystem : public ecs::EntityProcessingSystem {
public:
    FollowPathSystem();
    ~FollowPathSystem() override;

    /// Steers nothing from now on, and puts every route back by as long.
    void freeze(float seconds);

private:
    void processEntities(const Entities& entities) override;
    void processEntity(ecs::Entity& entity) override;
    void delayRoute(const ecs::Entity& entity) const;

    static void headForTarget(const ecs::Entity& entity);
    /// Along the curve through a corner.
    static void run_bezierat_path(const ecs::Entity& entity);
    /// Straight on, until the target is passed and the next point takes its place.
    static void run_point_path(const ecs::Entity& entity);

    Freeze freeze_;
    bool shiftPending_ = false;
};
