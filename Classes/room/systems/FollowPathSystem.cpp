/*
 * Picks one of three ways to steer on each pass: straight for the target while it is far, along a
 * curve near a corner between long legs, or straight on past a point that is not rounded. The
 * route component carries the state between passes, namely the index of the target and whether the
 * fish is on a curve. Only velocities are set here; positions are read and left alone.
 */
#include "room/systems/FollowPathSystem.h"

#include "common/CommonGlobal.h"
#include "engine/core/Log.h"
#include "room/entities/Components.h"
#include "room/entities/Heading.h"

using engine::Vec2;

namespace {

/// Within this of a route point a fish begins to turn; a corner is rounded only between legs that are longer.
constexpr float turningRadius = 40;
/// The curve is a little shorter than the way over the corner, and is swum in the same time.
constexpr float curveLength = 73.6F;
constexpr float catchUpSpeed = 300;

/// The point that many places after the one that the fish is making for.
Vec2 pointAt(const FishPathComponent& route, int offset) {
    // Unchecked: processEntity lets a route through only if the points before and after its target
    // exist.
    return route.path[route.index + offset].point();
}

bool isRoundable(const FishPathComponent& route) {
    return glm::distance(pointAt(route, -1), pointAt(route, 0)) > turningRadius &&
           glm::distance(pointAt(route, 0), pointAt(route, 1)) > turningRadius;
}

void beginCurve(FishPathComponent& route, float speed) {
    route.segmentStart = engine::Clock::get().steadyTime();
    // The way over the corner is one radius in and one out: at a speed of 80 it takes 80 / 80 = 1
    // second, and the curve is then swum at 73.6.
    route.curveTime = 2 * turningRadius / speed;
    route.curveSpeed = curveLength / route.curveTime;
}

/// On one axis. What does not move along it has nothing to pass.
bool hasPassed(float position, float target, float velocity) {
    constexpr float still = 1e-4F;
    // With a target of 100 and a positive velocity, 101 has passed it and 100 has not.
    return std::abs(velocity) <= still || (velocity > 0 ? position > target : position < target);
}

}  // namespace

FollowPathSystem::FollowPathSystem()
    : EntityProcessingSystem(ecs::bitsOf<VelocityComponent, PositionComponent, FishPathComponent>()) {}

FollowPathSystem::~FollowPathSystem() {
    engine::logLine("~FollowPathSystem");
}

void FollowPathSystem::freeze(float seconds) {
    freeze_ = {seconds};
    shiftPending_ = true;
}

void FollowPathSystem::processEntities(const Entities& entities) {
    if (!freeze_.isInForce()) EntityProcessingSystem::processEntities(entities);
    // The exchange clears the flag, so a freeze shifts the routes once, on the first pass after
    // it, and not on each frozen frame.
    if (!std::exchange(shiftPending_, false)) return;
    for (const ecs::Entity* entity : entities) delayRoute(*entity);
}

void FollowPathSystem::delayRoute(const ecs::Entity& entity) const {
    engine::logLine("frozen add Time once!");
    for (PathPoint& point : entity.getComponent<FishPathComponent>()->path) {
        point.millisTime += static_cast<std::int64_t>(freeze_.duration * 1000);
    }
}

void FollowPathSystem::processEntity(ecs::Entity& entity) {
    auto& route = *entity.getComponent<FishPathComponent>();
    // Fish making for their last point are left on the course they have, since no leg follows to
    // turn into.
    if (route.index < 1 || route.index + 1 >= std::ssize(route.path)) return;

    const Vec2 position = entity.getComponent<PositionComponent>()->point();
    const bool isNear = glm::distance(position, pointAt(route, 0)) < turningRadius;
    const bool atCorner = isNear && isRoundable(route);
    if (atCorner && !route.onCurve) beginCurve(route, entity.getComponent<VelocityComponent>()->speed);
    // The legs' lengths do not change, so leaving the curve means being out of the corner's
    // radius. The pass then goes on to headForTarget, which reads the new target alone and so may
    // be given the last point.
    if (!atCorner && route.onCurve) ++route.index;
    route.onCurve = atCorner;

    if (atCorner) {
        run_bezierat_path(entity);
    } else if (isNear) {
        run_point_path(entity);
    } else {
        headForTarget(entity);
    }
}

void FollowPathSystem::headForTarget(const ecs::Entity& entity) {
    const auto& route = *entity.getComponent<FishPathComponent>();
    const Vec2 way = pointAt(route, 0) - entity.getComponent<PositionComponent>()->point();
    const std::int64_t due = route.path[route.index].millisTime;
    const std::int64_t now = CommonGlobal::getInstance()->getCurrentServerTime();
    // Arrives on time: 200 pixels with 4000 milliseconds left give a speed of 50. A due time that
    // is reached or past would divide by zero or turn the speed negative.
    const float speed = due > now ? glm::length(way) * 1000 / static_cast<float>(due - now) : catchUpSpeed;
    entity.getComponent<VelocityComponent>()->steer(headingOf(way), speed);
}

void FollowPathSystem::run_bezierat_path(const ecs::Entity& entity) {
    const auto& route = *entity.getComponent<FishPathComponent>();
    // Clamped, so a fish still near the corner when the time is up keeps to the second leg's
    // direction.
    const float progress = std::clamp(secondsSince(route.segmentStart) / route.curveTime, 0.F, 1.F);
    // A quadratic curve's tangent turns evenly from its first leg to its second.
    const Vec2 tangent =
        (pointAt(route, 0) - pointAt(route, -1)) * (1 - progress) + (pointAt(route, 1) - pointAt(route, 0)) * progress;
    entity.getComponent<VelocityComponent>()->steer(headingOf(tangent), route.curveSpeed);
}

void FollowPathSystem::run_point_path(const ecs::Entity& entity) {
    auto& route = *entity.getComponent<FishPathComponent>();
    auto& velocity = *entity.getComponent<VelocityComponent>();
    const Vec2 position = entity.getComponent<PositionComponent>()->point();
    const Vec2 target = pointAt(route, 0);
    if (!hasPassed(position.x, target.x, velocity.vx) || !hasPassed(position.y, target.y, velocity.vy)) return;

    velocity.steer(headingOf(pointAt(route, 1) - position), velocity.speed);
    // Moves on only after the turn, which finds the next point at offset 1.
    ++route.index;
}
