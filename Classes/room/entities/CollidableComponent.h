// The outline by which an entity touches others. The collision system makes its body, which goes with the component.
#pragma once

#include <box2d/box2d.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "room/ecs/Types.h"

namespace physics {

inline constexpr float pixelsPerMetre = 32;

inline b2Vec2 toMetres(engine::Vec2 pixels) {
    return {pixels.x / pixelsPerMetre, pixels.y / pixelsPerMetre};
}

/// Centred on its body.
b2PolygonShape box(engine::Size pixels);

enum Category : std::uint16_t { wall = 1, fish = 2, bullet = 4, net = 8, explosion = 16 };

/// What a fixture is and what it touches.
struct Role {
    Category category;
    std::uint16_t mask;
    bool isSensor = false;
};

b2FixtureDef fixtureOf(const b2Shape& shape, Role role);

}  // namespace physics

struct CollidableComponent : ecs::Component {
    template <std::derived_from<b2Shape> Shape>
    CollidableComponent(const Shape& outline, physics::Role role)
        : shape(std::make_unique<Shape>(outline)), fixtureDef(physics::fixtureOf(*shape, role)) {}
    ~CollidableComponent() override;

    std::unique_ptr<b2Shape> shape;
    b2FixtureDef fixtureDef;
    /// Of a finer outline in the shape cache, which then stands in for `shape`.
    std::string name;
    b2Body* body = nullptr;
    /// No part of the body is further than this from its origin, in metres.
    float reach = 0;
    /// Of a bullet: how far its flight has been tried against fish and walls, as a point in pixels.
    engine::Vec2 triedUpTo{};
};
