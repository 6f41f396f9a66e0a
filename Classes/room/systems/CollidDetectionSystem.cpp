/*
 * Sorts the frame's entities into fish and shots, lays each body where its components put it, and
 * then tries the shots against the fish. A bullet is walked again over its way since the last try
 * and may stop short of where it was moved to, while other shots are tried where they stand. Hits
 * go into the two shared maps, except that bullets wait in a map of their own until all shots are
 * tried and then open their nets. The initialize call must come first, since it makes the world
 * that holds the bodies.
 */
#include "room/systems/CollidDetectionSystem.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/physics/ShapeCache.h"
#include "engine/render/Window.h"
#include "room/ecs/World.h"
#include "room/entities/CollidableComponent.h"
#include "room/entities/Components.h"
#include "room/entities/EntityFactory.h"
#include "room/entities/Groups.h"
#include "room/entities/Heading.h"

using namespace engine;

namespace {

/// In pixels: less than a bullet's outline is long, so that no fish fits between two tries, and more than a bullet
/// flies in a frame at the full rate, so that one try is the rule.
constexpr float longestStride = 16;

Vec2 toVec2(b2Vec2 point) {
    return {point.x, point.y};
}

/// Disabled, which keeps it out of the broad phase and makes moving it cheap.
b2Body* addBody(b2World& world, b2BodyType type) {
    b2BodyDef definition;
    definition.type = type;
    definition.enabled = false;
    return world.CreateBody(&definition);
}

// The first fixture speaks for the whole body, so there must be one; createBody falls back to the
// component's own fixture for that.
int categoryOf(const b2Body& body) {
    return body.GetFixtureList()->GetFilterData().categoryBits;
}

// Worked out from the shape, because a disabled body has no proxies in the broad phase whose boxes
// could be read.
b2AABB boundsOf(const b2Fixture& fixture) {
    b2AABB bounds;
    fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
    return bounds;
}

/// Of a body that still lies at the origin.
float reachOf(const b2Body& body) {
    float reach = 0;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const b2AABB bounds = boundsOf(*fixture);
        // The farthest corner counts, so the circle holds the outline at whatever angle the body
        // turns to: bounds from (-3, -1) to (2, 4) give (3, 4) and a reach of 5.
        reach = std::max(reach, b2Max(b2Abs(bounds.lowerBound), b2Abs(bounds.upperBound)).Length());
    }
    return reach;
}

// One direction only. Box2D's own filter does not run in a world that is never stepped, so touches
// asks both ways itself.
bool accepts(const b2Fixture& one, const b2Fixture& other) {
    return (one.GetFilterData().maskBits & other.GetFilterData().categoryBits) != 0;
}

/// A shot is a single fixture, and a fish several.
bool touches(const b2Body& shot, const b2Body& fish) {
    const b2Fixture& outline = *shot.GetFixtureList();
    for (const b2Fixture* part = fish.GetFixtureList(); part; part = part->GetNext()) {
        if (accepts(outline, *part) && accepts(*part, outline) &&
            b2TestOverlap(outline.GetShape(), 0, part->GetShape(), 0, shot.GetTransform(), fish.GetTransform())) {
            return true;
        }
    }
    return false;
}

/// How far a box reaches along one of the axes, either way.
float extentAlong(Vec2 axis, b2Vec2 centre, b2Vec2 halfSize) {
    // Holds for axes parallel to a side, as the walls' are: along (-1, 0), a centre of (5, 2) and
    // a half size of (3, 1) give -5 + 3 = -2, the left edge negated.
    return glm::dot(axis, toVec2(centre)) + std::abs(glm::dot(axis, toVec2(halfSize)));
}

}  // namespace

CollidDetectionSystem::CollidDetectionSystem(FishGameData::HitMap& hitMap, FishGameData::BombMap& bombMap)
    : EntityProcessingSystem(ecs::bitsOf<PositionComponent, RenderComponent, CollidableComponent>()),
      hitMap_(hitMap),
      bombMap_(bombMap) {}

CollidDetectionSystem::~CollidDetectionSystem() {
    logLine("~CollidDetectionSystem");
}

void CollidDetectionSystem::initialize() {
    debugDraw_ = std::make_unique<PhysicsDebugDraw>(physics::pixelsPerMetre);
    debugDraw_->SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    physicsWorld_ = std::make_unique<b2World>(b2Vec2{0, 0});
    physicsWorld_->SetDebugDraw(debugDraw_.get());
    initializeBounce();
}

void CollidDetectionSystem::initializeBounce() {
    const auto [width, height] = windowSize();
    const Size lying{2 * (width + 200), 200};
    const Size upright{200, 2 * (height + 200)};
    // Walls are 200 thick and half of that points at the table, so the lower face is at -103 + 100
    // = -3 and the left one at -99 + 100 = 1.
    addWall({-100, height + 103}, lying, -90);
    addWall({-99, -100}, upright, 0);
    addWall({width + 99, -100}, upright, 180);
    addWall({-100, -103}, lying, 90);
}

void CollidDetectionSystem::addWall(Vec2 centre, Size size, float angle) {
    const b2PolygonShape shape = physics::box(size);
    const b2FixtureDef fixture = physics::fixtureOf(shape, {physics::wall, physics::bullet});
    b2Body* body = addBody(*physicsWorld_, b2_kinematicBody);
    body->CreateFixture(&fixture);
    body->SetTransform(physics::toMetres(centre), 0);

    const Vec2 inward = directionOf(angle);
    walls_.push_back({angle, inward, extentAlong(inward, body->GetPosition(), physics::toMetres(size.centre()))});
}

void CollidDetectionSystem::processEntities(const Entities& entities) {
    fishes_.clear();
    shots_.clear();
    EntityProcessingSystem::processEntities(entities);
    // Waits until the pass above has placed all bodies, or a shot would miss the fish that come
    // after it.
    tick();
}

void CollidDetectionSystem::processEntity(ecs::Entity& entity) {
    const auto* velocity = entity.getComponent<VelocityComponent>();
    // The system's mask does not ask for a velocity, so it is checked here; without one the entity
    // takes no part in this frame's collisions.
    if (!velocity) return logLine("posi or vel missing");
    const auto& collidable = *entity.getComponent<CollidableComponent>();
    if (!collidable.body) createBody(entity);

    b2Body& body = *collidable.body;
    const b2Vec2 centre = physics::toMetres(entity.getComponent<PositionComponent>()->point());
    // An entity that heads straight up has its body at angle 0, the way its outline is drawn.
    body.SetTransform(centre, toRadians(velocity->angle - headingUp));
    (categoryOf(body) == physics::fish ? fishes_ : shots_)
        .push_back({&entity, &body, toVec2(centre), collidable.reach});
}

void CollidDetectionSystem::createBody(const ecs::Entity& entity) {
    auto& collidable = *entity.getComponent<CollidableComponent>();
    b2Body* body = collidable.body = addBody(*physicsWorld_, b2_dynamicBody);
    if (!collidable.name.empty() && ShapeCache::get().addFixtures(*body, collidable.name)) {
        entity.getComponent<RenderComponent>()->sprite->setAnchorPoint(ShapeCache::get().anchorPoint(collidable.name));
    }
    if (!body->GetFixtureList()) body->CreateFixture(&collidable.fixtureDef);
    // Must be measured before processEntity moves the body away from the origin.
    collidable.reach = reachOf(*body);
}

void CollidDetectionSystem::tick() {
    for (Collider& shot : shots_) {
        if (categoryOf(*shot.body) == physics::bullet) {
            retraceFlight(shot);
        } else {
            touchFishes(shot);
        }
    }

    // Keyed by unique id, so a bullet that touched two fish at once opens one net. The bullets
    // have been told to remove themselves by now, and their components must still be readable.
    for (const auto& [uniqueId, bullet] : stepBullets_) {
        const auto& data = *bullet->getComponent<DataComponent>();
        drawNet(data.id, static_cast<int>(data.type), bullet->getComponent<PositionComponent>()->point());
    }
    stepBullets_.clear();
}

/// Takes the bullet over this frame's way again, stride by stride, and leaves it at the first fish or wall.
void CollidDetectionSystem::retraceFlight(Collider& bullet) {
    auto& position = *bullet.entity->getComponent<PositionComponent>();
    Vec2& point = bullet.entity->getComponent<CollidableComponent>()->triedUpTo;
    const Vec2 way = position.point() - point;
    // A way of 40 pixels makes 1 + 2 = 3 strides of about 13.3, and a bullet that has not moved is
    // still tried once.
    const int strides = 1 + static_cast<int>(glm::length(way) / longestStride);

    for (int stride = 0; stride < strides; ++stride) {
        point += way / static_cast<float>(strides);
        bullet.body->SetTransform(physics::toMetres(point), bullet.body->GetAngle());
        bullet.centre = toVec2(bullet.body->GetPosition());
        // The fish come first: a bullet that touches one is spent and is not turned by a wall as
        // well.
        if (touchFishes(bullet) || bounce(bullet)) break;
    }
    // After an early stop the rest of the way is dropped, and the next frame starts from this same
    // point.
    position.x = point.x;
    position.y = point.y;
}

bool CollidDetectionSystem::touchFishes(const Collider& shot) {
    bool touched = false;
    for (const Collider& fish : fishes_) {
        const Vec2 gap = fish.centre - shot.centre;
        const float reach = fish.reach + shot.reach;
        // Comparing squares spares a root. Reaches of 2 and 3 with a gap of (3, 4) give 25 <= 25,
        // which still counts as near.
        const bool isNear = gap.x * gap.x + gap.y * gap.y <= reach * reach;
        if (!isNear || !touches(*shot.body, *fish.body)) continue;
        BeginContact(shot, *fish.entity);
        // The loop goes on after a hit, so that a net or an explosion gathers all the fish that it
        // covers.
        touched = true;
    }
    return touched;
}

bool CollidDetectionSystem::bounce(const Collider& bullet) const {
    auto& velocity = *bullet.entity->getComponent<VelocityComponent>();
    const b2AABB bounds = boundsOf(*bullet.body->GetFixtureList());
    bool bounced = false;
    for (const Wall& wall : walls_) {
        const bool isInWall = -extentAlong(-wall.inward, bounds.GetCenter(), bounds.GetExtents()) <= wall.face;
        // Without this, a bullet still inside the wall after its turn would be sent back into it
        // on the next try.
        const bool isLeavingTable = glm::dot(wall.inward, {velocity.vx, velocity.vy}) < 0;
        if (!isInWall || !isLeavingTable) continue;
        // Mirrors the heading at the wall: at the right one, whose angle is 180, a heading of 30
        // becomes 360 - 30 + 180 = 510, which is 150.
        velocity.steer(2 * wall.angle - velocity.angle + 180, velocity.speed);
        bounced = true;
    }
    return bounced;
}

void CollidDetectionSystem::BeginContact(const Collider& shot, ecs::Entity& fish) {
    ecs::Entity& entity = *shot.entity;
    const auto& data = *entity.getComponent<DataComponent>();
    const int category = categoryOf(*shot.body);
    if (category == physics::net) {
        addToFishList(data.id, static_cast<int>(data.type), fish);
    } else if (category == physics::explosion) {
        addToBombList(data.id, static_cast<int>(data.type), fish, {data.x, data.y});
    } else if (group::isBullet(world().getGroupManager().getGroupNumberOf(entity))) {
        stepBullets_[entity.getUniqueId()] = &entity;
    } else {
        return;
    }
    // Reached once for each fish touched, so remove has to bear being called repeatedly on one
    // entity.
    entity.remove();
}

void CollidDetectionSystem::addToFishList(std::int64_t playerId, int level, ecs::Entity& fish) {
    FishGameData::ConnonEntity& hits = hitMap_[playerId];
    hits.connonLevel = level;
    // Keyed by unique id, so a fish under two nets of one player is listed once.
    hits.fishes[fish.getUniqueId()] = &fish;
}

void CollidDetectionSystem::addToBombList(std::int64_t playerId, int fishId, ecs::Entity& fish, Vec2 at) {
    FishGameData::BombEntity& blast = bombMap_[playerId];
    blast.fishId = fishId;
    blast.x = at.x;
    blast.y = at.y;
    blast.fishes[fish.getUniqueId()] = &fish;
}

void CollidDetectionSystem::drawNet(std::int64_t playerId, int level, Vec2 at) {
    EntityFactory::getInstance()->createNet(playerId, level, at);
    EntityFactory::getInstance()->createDyingNet(playerId, level, at);
}
