// What the things on the table are made of. Each entity's components go with it. Lengths are design pixels, with y up.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Sprite.h"
#include "room/ecs/Types.h"

struct PositionComponent : ecs::Component {
    explicit PositionComponent(engine::Vec2 point) : x(point.x), y(point.y) {}
    engine::Vec2 point() const { return {x, y}; }

    float x;
    float y;
};

struct VelocityComponent : ecs::Component {
    VelocityComponent(float heading, float pixelsPerSecond) { steer(heading, pixelsPerSecond); }
    /// Keeps the four in step.
    void steer(float heading, float pixelsPerSecond);

    float vx = 0;
    float vy = 0;
    float angle = 0;
    float speed = 0;
};

///                            id           type            extra        x, y
///     fish                   its own id   its model
///     bullet, either net     the player   cannon level
///     explosion              the player   the bomb's id   its model    where it died
struct DataComponent : ecs::Component {
    DataComponent(std::int64_t id, std::int64_t type, std::int64_t extra = 0, engine::Vec2 point = {})
        : id(id), type(type), extra(extra), x(point.x), y(point.y) {}

    std::int64_t id;
    std::int64_t type;
    std::int64_t extra;
    float x;
    float y;
};

/// Takes its nodes off the stage when it goes.
struct RenderComponent : ecs::Component {
    /// Of the sprite's child that is a fish's shadow.
    static constexpr int shadowTag = 1024;

    explicit RenderComponent(engine::Sprite* sprite = engine::Sprite::create()) : sprite(sprite) {}
    ~RenderComponent() override;
    void addParticle(std::string_view file);

    engine::Retained<engine::Sprite> sprite;
    std::vector<engine::Retained<engine::Node>> particles;
};

struct AnimateComponent : ecs::Component {
    /// What follows the action: it again, or the end of the entity.
    enum Ending { repeat, removeOnEnd };

    AnimateComponent(engine::Action action, Ending ending) : action(std::move(action)), ending(ending) {}

    engine::Action action;
    Ending ending;
    bool started = false;
};

struct PathPoint {
    engine::Vec2 point() const { return {x, y}; }

    float x = 0;
    float y = 0;
    /// On the server's clock.
    std::int64_t millisTime = 0;
};

struct FishPathComponent : ecs::Component {
    FishPathComponent(std::vector<PathPoint> path, int index) : path(std::move(path)), index(index) {}

    std::vector<PathPoint> path;
    /// Of the point that the fish is making for.
    int index;
    // The curve that it is on at a corner: since when, for how many seconds, and how fast.
    bool onCurve = false;
    engine::Clock::SteadyTime segmentStart = engine::Clock::get().steadyTime();
    float curveTime = 0;
    float curveSpeed = 0;
};

struct BoundaryCheckComponent : ecs::Component {
    explicit BoundaryCheckComponent(int count) : count(count) {}

    /// Whether a thing is further beyond the window's edge than its longer side, so that no turn of it reaches in. A
    /// long fish that swims sideways reaches further out than it is wide.
    static bool isOutside(engine::Vec2 point, engine::Size size, engine::Size window) {
        const float reach = std::max(size.width, size.height);
        return point.x < -reach || point.y < -reach || point.x > window.width + reach ||
               point.y > window.height + reach;
    }

    /// The frames outside that it takes to be removed.
    int count;
};
