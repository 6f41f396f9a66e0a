// Builds what moves or collides on the table; the systems pick it up at the start of the next frame. What cannot be
// shown is logged and left out. The room scene initialises the one instance, and closes it when it goes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace ecs {
class Entity;
class World;
}  // namespace ecs
namespace org::gameserver::prot {
class Fish;
}
struct BulletModel;
struct PathPoint;
struct RenderComponent;

class EntityFactory {
public:
    using Fish = org::gameserver::prot::Fish;
    /// Each player's cannon skin.
    using SkinMap = std::map<std::int64_t, int>;

    static EntityFactory* getInstance();
    static void closeInstance();

    /// The world, the skins and `FishGameData` must be there for as long as the factory is used.
    bool init(ecs::World& world, int roomId, const SkinMap& skins);
    int getRoomId() const { return roomId_; }

    /// Tagged with its id in decimal. It swims straight along the leg of its route that it is on now.
    void createFish(const Fish& fish);
    void createDyingFish(int modelId, engine::Vec2 at, float angle, engine::Vec2 anchor);
    /// The unseen band, as high as the screen, that catches around a dead bomb. Other models make none.
    void createExplosion(std::int64_t playerId, int fishId, int modelId, engine::Vec2 at);
    /// A blast is shown by its lightning alone.
    void createDyingExplosion(std::int64_t /*playerId*/, int /*fishId*/, int /*modelId*/, engine::Vec2 /*at*/) {}

    /// False when the level has no bullet to show, or the shot is aimed at no point: then there is none.
    bool createBullet(std::int64_t playerId, int level, engine::Vec2 target, engine::Vec2 pivot);
    /// The unseen net that catches.
    void createNet(std::int64_t playerId, int level, engine::Vec2 at);
    /// The net that is seen to open.
    void createDyingNet(std::int64_t playerId, int level, engine::Vec2 at);
    /// A floor and a ceiling as entities. A table needs none: its collision system has walls of its own.
    void createBounceBoundary();

    // A fish's course. `index` is that of the route point it is making for, and `now` is on the server's clock.

    static int getFirstTargetIndex(const Fish& fish, std::int64_t now);
    static engine::Vec2 getStartPoint(const Fish& fish, int index);
    static float getStartAngle(const Fish& fish, int index);
    static double getSpeed(const Fish& fish, std::int64_t now, int index);
    static std::vector<PathPoint> getPathMap(const Fish& fish);

private:
    /// An entity that will be refreshed, with a position and a velocity.
    ecs::Entity& spawn(engine::Vec2 at, float angle, float speed = 0);
    /// One that is not drawn and lasts a moment.
    ecs::Entity& spawnSensor(std::string_view group, engine::Vec2 at);
    const BulletModel& bulletModelOf(std::int64_t playerId, int level) const;
    void addParticles(RenderComponent& render, const std::string& effect, bool logsPaths);
    static bool showsEffects();

    ecs::World* world_ = nullptr;
    int roomId_ = 0;
    const SkinMap* skins_ = nullptr;
    /// Spares every shot a look at the disk.
    std::map<std::string, bool> particleFileExists_;
};
