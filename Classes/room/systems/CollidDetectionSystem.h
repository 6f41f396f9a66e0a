// Decides what touches what: a bullet bounces off the screen's edges and opens a net at a fish, and the fish under a
// net or an explosion are written into the room scene's two maps. The world owns it.
//
// Box2D keeps the outlines and says whether two of them overlap, but its world is never stepped. The components alone
// decide where things are, so there is nothing to solve, and its broad phase would spend the frame pairing fish with
// fish. Trying the few shots against each fish grows only as the shoal does. No contact need be remembered from frame
// to frame either: a shot ends at the first fish that it touches, and a wall turns only a bullet that heads into it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "room/ecs/EntitySystem.h"
#include "room/models/FishGameData.h"

class b2Body;
class b2Draw;
class b2World;

class CollidDetectionSystemDelegate {
public:
    /// For its debug picture.
    virtual b2World* getb2World() = 0;

protected:
    ~CollidDetectionSystemDelegate() = default;
};

class CollidDetectionSystem : public ecs::EntityProcessingSystem, public CollidDetectionSystemDelegate {
public:
    /// Whoever owns the maps empties them before the next frame starts.
    CollidDetectionSystem(FishGameData::HitMap& hitMap, FishGameData::BombMap& bombMap);
    ~CollidDetectionSystem() override;

    void initialize() override;
    b2World* getb2World() override { return physicsWorld_.get(); }

private:
    /// A member as it stands in this frame, in metres.
    struct Collider {
        ecs::Entity* entity;
        b2Body* body;
        engine::Vec2 centre;
        float reach;
    };
    /// All that lies behind a line.
    struct Wall {
        /// The heading that leads from it onto the table, and the same as a direction.
        float angle;
        engine::Vec2 inward;
        /// Where its face is along that direction, in metres.
        float face;
    };

    void initializeBounce();
    void addWall(engine::Vec2 centre, engine::Size size, float angle);

    void processEntities(const Entities& entities) override;
    /// Brings the entity's body, which it makes on first sight, to where the entity is.
    void processEntity(ecs::Entity& entity) override;
    void createBody(const ecs::Entity& entity);

    void tick();
    void retraceFlight(Collider& bullet);
    /// Both say whether anything happened.
    bool touchFishes(const Collider& shot);
    bool bounce(const Collider& bullet) const;
    void BeginContact(const Collider& shot, ecs::Entity& fish);
    void addToFishList(std::int64_t playerId, int level, ecs::Entity& fish);
    void addToBombList(std::int64_t playerId, int fishId, ecs::Entity& fish, engine::Vec2 at);
    static void drawNet(std::int64_t playerId, int level, engine::Vec2 at);

    FishGameData::HitMap& hitMap_;
    FishGameData::BombMap& bombMap_;
    std::unique_ptr<b2Draw> debugDraw_;
    std::unique_ptr<b2World> physicsWorld_;
    std::vector<Wall> walls_;
    std::vector<Collider> fishes_;
    /// Bullets, nets and explosions.
    std::vector<Collider> shots_;
    /// The bullets that reached a fish in this frame, by unique id.
    std::map<int, ecs::Entity*> stepBullets_;
};
