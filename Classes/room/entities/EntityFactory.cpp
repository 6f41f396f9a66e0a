// The factory itself, and what all entities share.
#include "room/entities/EntityFactory.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "engine/render/Window.h"
#include "room/ecs/World.h"
#include "room/entities/CollidableComponent.h"
#include "room/entities/Components.h"
#include "room/entities/Heading.h"
#include "room/models/FishGameData.h"

using namespace engine;

namespace {

constexpr float sensorLifetime = 0.1F;

std::unique_ptr<EntityFactory> instance;

}  // namespace

EntityFactory* EntityFactory::getInstance() {
    // Made on the first call. After `closeInstance` the next call makes a new one, which has no
    // world or skins until `init` is called again.
    if (!instance) instance = std::make_unique<EntityFactory>();
    return instance.get();
}

void EntityFactory::closeInstance() {
    instance.reset();
}

bool EntityFactory::init(ecs::World& world, int roomId, const SkinMap& skins) {
    // Only the addresses are kept, and `spawn` follows `world_` without a check, so this must come
    // before the first entity is made.
    world_ = &world;
    roomId_ = roomId;
    skins_ = &skins;
    return true;
}

bool EntityFactory::showsEffects() {
    return Store::get().getBool(showEffectKey);
}

ecs::Entity& EntityFactory::spawn(Vec2 at, float angle, float speed) {
    ecs::Entity& entity = world_->createEntity();
    entity.addComponent<VelocityComponent>(angle, speed);
    entity.addComponent<PositionComponent>(at);
    // Callers go on adding components after this refresh, which works because the systems pick the
    // entity up only at the start of the next frame.
    entity.refresh();
    return entity;
}

ecs::Entity& EntityFactory::spawnSensor(std::string_view group, Vec2 at) {
    ecs::Entity& sensor = spawn(at, headingUp);
    sensor.setGroup(group);
    sensor.addComponent<RenderComponent>();
    // The delay changes nothing on the screen; it is there to run out, upon which `removeOnEnd`
    // ends the sensor.
    sensor.addComponent<AnimateComponent>(act::delay(sensorLifetime), AnimateComponent::removeOnEnd);
    return sensor;
}

void EntityFactory::createBounceBoundary() {
    const auto addWall = [this](std::string_view group, const auto& shape) -> ecs::Entity& {
        ecs::Entity& wall = world_->createEntity();
        wall.setGroup(group);
        wall.addComponent<CollidableComponent>(shape, physics::Role{physics::wall, physics::bullet, true});
        wall.refresh();
        return wall;
    };
    const float width = windowSize().width;

    b2EdgeShape floor;
    floor.SetTwoSided({0, 0}, physics::toMetres({width, 0}));
    addWall("down_boundary", floor);

    // The box is centred on its body, so at (0, 400) it spans 390 to 410 in height and, being two
    // windows wide, reaches from one window's width left of the origin to the window's right edge.
    ecs::Entity& ceiling = addWall("up_boundary", physics::box({2 * width, 20}));
    ceiling.addComponent<PositionComponent>(Vec2{0, 400});
    logLine("gourp:%s", world_->getGroupManager().getGroupOf(ceiling));
}
