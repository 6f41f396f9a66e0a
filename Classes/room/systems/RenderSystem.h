// Puts each entity's sprite and particles on a layer, and keeps them where it is. The world owns it.
#pragma once

#include "engine/scene/Node.h"
#include "room/ecs/EntitySystem.h"

class RenderSystem : public ecs::EntityProcessingSystem {
public:
    static constexpr int zOrder = 2;

    explicit RenderSystem(engine::Node& layer);
    ~RenderSystem() override;

private:
    void processEntity(ecs::Entity& entity) override;
    void processSprite(const ecs::Entity& entity);
    void processParticle(const ecs::Entity& entity);
    void show(engine::Node& node, const ecs::Entity& entity);

    engine::Node& layer_;
};
