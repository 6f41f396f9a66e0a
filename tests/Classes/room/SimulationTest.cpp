// The factory and the systems together on the real assets, without a server or a play layer.
#include <gmock/gmock.h>

#include "Classes/support/TestGame.h"
#include "catalog/Catalog.h"
#include "common/CommonGlobal.h"
#include "engine/io/Store.h"
#include "engine/physics/ShapeCache.h"
#include "engine/render/Pictures.h"
#include "engine/scene/ParticleSystem.h"
#include "fish/FishProts.pb.h"
#include "room/ecs/World.h"
#include "room/entities/Components.h"
#include "room/entities/EntityFactory.h"
#include "room/entities/Groups.h"
#include "room/systems/AnimateSystem.h"
#include "room/systems/BoundaryCheckSystem.h"
#include "room/systems/CollidDetectionSystem.h"
#include "room/systems/FollowPathSystem.h"
#include "room/systems/MovementSystem.h"
#include "room/systems/RenderSystem.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int me = 5, other = 6;
constexpr int clownfish = 1002, bomb = 1023;

/// Times count from now.
EntityFactory::Fish fishOn(const std::vector<PathPoint>& route, int id = 1, int model = clownfish) {
    EntityFactory::Fish fish;
    fish.set_fid(id);
    fish.set_mid(model);
    for (const PathPoint& point : route) {
        auto& stop = *fish.add_routes();
        stop.set_x(point.x);
        stop.set_y(point.y);
        stop.set_millistime(CommonGlobal::getInstance()->getCurrentServerTime() + point.millisTime);
    }
    return fish;
}

Vec2 positionOf(const ecs::Entity& entity) {
    return entity.getComponent<PositionComponent>()->point();
}

MATCHER_P2(IsNear, x, y, "") {
    return glm::distance(arg, Vec2{x, y}) < 2;
}

// Advancing the game runs frame() through the table's schedule: the systems move, draw and
// collide, the collision system fills hits and bombs, and frame() turns those into lines in
// reports. Tests make entities through the factory and then look at reports, positions and the
// entity count.
class Simulation : public testing::Test {
protected:
    Simulation() {
        ShapeCache::get().load("animation/fishshapedef.plist");
        Pictures::get().loadAtlas("animation/bullet_net.plist");
        CommonGlobal::getInstance()->editLoginProt().player_id = me;
        factory.init(world, 1, skins);
        // frame() runs the systems in this order, with movement first and collision last, so hits
        // are found at the positions of the same frame. A system that a test adds must be pushed
        // here as well, or frame() will not process it.
        running = {&systems.setSystem<MovementSystem>(), &systems.setSystem<RenderSystem>(table),
                   &systems.setSystem<AnimateSystem>(table), &systems.setSystem<BoundaryCheckSystem>(),
                   &systems.setSystem<CollidDetectionSystem>(hits, bombs)};
        systems.initializeAll();
        table.schedule(
            "frame", [this] { frame(); }, 0);
    }

    void frame() {
        const auto now = Clock::get().steadyTime();
        world.loopStart();
        world.setDelta(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        for (ecs::EntitySystem* system : running) system->process();
        // Both maps are emptied as they are read, so a hit is reported once and the next frame
        // starts with nothing in them.
        for (const auto& [player, net] : std::exchange(hits, {})) {
            report(formatted("%d nets at level %d", player, net.connonLevel), net.fishes);
        }
        for (const auto& [player, blast] : std::exchange(bombs, {})) {
            report(formatted("%d blows up %d at %.0f", player, blast.fishId, blast.x), blast.fishes);
        }
    }
    void report(std::string line, const FishGameData::TouchedFish& fishes) {
        for (const auto& [uniqueId, fish] : fishes) line += formatted(" #%d", fish->getComponent<DataComponent>()->id);
        reports.push_back(line);
    }

    ecs::Entity* add(const EntityFactory::Fish& fish) {
        // A model that the game data lacks gets no atlas, and it is left to the factory to turn it
        // down. The fish is looked up by its id as a tag, so null comes back where the factory
        // made nothing.
        if (FishGameData::getInstance()->fishes.contains(fish.mid())) {
            Pictures::get().loadAtlas(formatted("animation/fish_%d.plist", fish.mid()));
        }
        factory.createFish(fish);
        return world.getTagManager().getEntity2(std::to_string(fish.fid()));
    }
    /// One that barely moves.
    void park(int id, Vec2 at, int model = clownfish) {
        add(fishOn({{at.x, at.y, 0}, {at.x + 1, at.y, 100'000}}, id, model));
    }
    /// The player's own shot of level 1, which flies 620 pixels a second.
    ecs::Entity& shoot(Vec2 pivot, Vec2 target) {
        factory.createBullet(me, 1, target, pivot);
        // The new bullet is taken to be the last of its group, so the shot must be one that the
        // factory accepts. Note that createBullet takes the target before the pivot.
        const auto& bullets = world.getGroupManager().getEntities("10001");
        return *bullets.get(bullets.getCount() - 1);
    }
    int entityCount() { return world.getEntityManager().getEntityCount(); }

    // The order of the members matters, as they are built from the top and destroyed from the
    // bottom. The table needs the game's scene, systems needs the world, and hits, bombs and
    // skins, which were handed to the systems and the factory, outlive the world.
    TestGame game;
    Node& table = *game.scene()->add(Node::create());
    FishGameData::HitMap hits;
    FishGameData::BombMap bombs;
    EntityFactory::SkinMap skins;
    ecs::World world;
    ecs::SystemManager& systems = world.getSystemManager();
    EntityFactory& factory = *EntityFactory::getInstance();
    std::vector<ecs::EntitySystem*> running;
    Clock::SteadyTime lastFrame = Clock::get().steadyTime();
    std::vector<std::string> reports;
};

TEST_F(Simulation, AFishStartsOnTheLegOfItsRouteThatIsDue) {
    const auto fish = fishOn({{10, 20, 1000}, {310, 420, 2000}, {110, 420, 3000}});
    const std::int64_t zero = CommonGlobal::getInstance()->getCurrentServerTime();
    const struct {
        // The first leg is 500 pixels long. At 500 there are 1.5 seconds left for it, which gives
        // 333.33, and at 1500 half a second, which gives 1000: a late fish still starts at the
        // beginning of its leg and hurries. At 2000 the second leg of 200 pixels is due. At 3000
        // no time is left to divide by, and the speed is 100.
        int now, index;
        float angle, speed;
    } cases[] = {{500, 1, 53.13F, 333.33F}, {1500, 1, 53.13F, 1000}, {2000, 2, -180, 200}, {3000, 2, -180, 100}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.now);
        const int index = EntityFactory::getFirstTargetIndex(fish, zero + expected.now);
        EXPECT_EQ(index, expected.index);
        EXPECT_EQ(EntityFactory::getStartPoint(fish, index), index == 1 ? Vec2(10, 20) : Vec2(310, 420));
        EXPECT_NEAR(EntityFactory::getStartAngle(fish, index), expected.angle, 0.01);
        EXPECT_NEAR(EntityFactory::getSpeed(fish, zero + expected.now, index), expected.speed, 0.01);
    }
}

TEST_F(Simulation, ARouteThatEndsFarBeyondTheTableKeepsItsPace) {
    // As the game server sends them: from the edge, to where the fish will be minutes later.
    const ecs::Entity& fish = *add(fishOn({{0, 300, 0}, {60'000, 600, 300'000}}));
    game.advance(1);
    // 60,000 pixels in 300 seconds are 200 a second to the right, and 300 pixels in the same time
    // are 1 a second upwards.
    EXPECT_THAT(positionOf(fish), IsNear(200, 301));
}

TEST_F(Simulation, AFishSwimsHeadFirstPausesForAFreezeAndGoesAtTheEdge) {
    const ecs::Entity& fish = *add(fishOn({{0, 300, 0}, {600, 300, 1000}}));
    game.advance(0.5);
    const auto* sprite = game.find<Sprite>();
    EXPECT_THAT(sprite->position(), IsNear(300, 300));
    EXPECT_EQ(sprite->rotation(), 90);
    EXPECT_NE(sprite->picture()->name, "fish_1002_01.png");

    // The freeze holds the fish but not the bullet, which starts 103 pixels from its pivot and
    // covers another 310 in half a second at 620 a second.
    systems.getSystem<MovementSystem>()->freeze(1);
    const ecs::Entity& bullet = shoot({0, 500}, {1, 500});
    game.advance(0.5);
    EXPECT_THAT(positionOf(fish), IsNear(300, 300));
    EXPECT_THAT(positionOf(bullet), IsNear(103 + 310, 500));

    // Half a second of the freeze is left, so the fish swims for 1.4 seconds from 300, to about
    // 1140: its middle is past the edge at 1136, but its tail is not. It swims on although its
    // route ended at 600, and 0.2 seconds later it is gone.
    EXPECT_TRUE(game.advance(1.9).find<Sprite>() && fish.isActive());
    EXPECT_FALSE(game.advance(0.2).shows("fish_1002_01.png") || fish.isActive());
    EXPECT_EQ(table.children().size(), 1);
}

// Sideways, a long fish reaches further out than its picture is wide: it must neither be dropped as it comes in from
// just off the edge, nor vanish while its tail still shows.
TEST_F(Simulation, ALongFishSwimsInFromJustOffTheEdgeAndGoesWhenAllOfItHasLeft) {
    constexpr int dragon = 1022;
    constexpr float halfLength = 382 / 2.F;
    const ecs::Entity& fish = *add(fishOn({{-halfLength - 2, 300, 0}, {1805, 300, 4000}}, 1, dragon));
    ASSERT_TRUE(game.advance(0.5).find<Sprite>() && fish.isActive());

    // Waiting also ends when the fish goes, so that a removal that comes too early fails the next
    // check. Otherwise its middle is at about 1297 by then, with 30 pixels of tail still inside.
    game.waitUntil([&] { return !fish.isActive() || positionOf(fish).x > 1136 + halfLength - 30; });
    EXPECT_TRUE(fish.isActive()) << "its tail still shows";
    game.advance(1);
    EXPECT_FALSE(fish.isActive());
}

TEST_F(Simulation, EachFishIsAsLargeAsTheServerReckons) {
    for (const server::Species& species : server::catalog().species) {
        Pictures::get().loadAtlas(formatted("animation/fish_%d.plist", species.id));
        const Picture* picture = Pictures::get().frame(formatted("fish_%04d_01.png", species.id));
        ASSERT_TRUE(picture) << species.id;
        EXPECT_EQ(picture->size, Size(species.width, species.length)) << species.id;
    }
}

TEST_F(Simulation, ABulletOpensOneNetOverAllTheFishThereAndThenNothingIsLeftOfIt) {
    park(1, {500, 400});
    park(2, {505, 400});
    park(3, {500, 420});
    park(4, {500, 560});
    shoot({500, 40}, {500, 400});
    EXPECT_EQ(group::countBullets(world, me), 1);
    EXPECT_EQ(group::countBullets(world, other), 0);

    game.waitForPicture("net_brass_01.png");
    EXPECT_EQ(game.findPictures("net_brass_01.png").size(), 1);
    EXPECT_EQ(group::countBullets(world, me), 0);
    game.advance(1.3);
    // The net stays open over several frames but makes a single report. The fourth fish, 160
    // pixels further up, is out of its reach.
    EXPECT_THAT(reports, ElementsAre("5 nets at level 1 #1 #2 #3"));
    EXPECT_EQ(entityCount(), 4);
    EXPECT_EQ(table.children().size(), 4);
}

TEST_F(Simulation, ABulletPassesAFishThatItsOutlineMisses) {
    park(1, {500, 300}, 1015);
    shoot({100, 370}, {500, 370});
    game.advance(1);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Simulation, ABulletStillBouncesAndCatchesAfterALongFlight) {
    // The shot rises at 30 degrees. The right wall turns that into 150, and the angle is kept as
    // 510, which is one full turn more.
    const ecs::Entity& bullet = shoot({500, 40}, {500 + std::sqrt(3.F) * 100, 140});
    const auto& velocity = *bullet.getComponent<VelocityComponent>();
    game.waitUntil([&] { return velocity.vx < 0; });
    EXPECT_NEAR(velocity.angle, 510, 0.01);

    for (int frame = 0; frame < 1200; ++frame) {
        game.step();
        // The bounds are the table of 1136 by 640 with 15 pixels added on each side. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        ASSERT_TRUE((Rect{{-15, -15}, {1166, 670}}.contains(positionOf(bullet))));
    }
    park(1, positionOf(bullet));
    game.step(3);
    EXPECT_THAT(reports, ElementsAre("5 nets at level 1 #1"));
}

TEST_F(Simulation, LongFramesLoseNeitherABulletThroughAWallNorTheCatchOfANet) {
    const std::array bullets{&shoot({1000, 500}, {1136, 640}), &shoot({100, 40}, {100, 0}), &shoot({30, 40}, {0, 41})};
    for (int frame = 0; frame < 40; ++frame) {
        game.advance(3, 3);
        for (const ecs::Entity* bullet : bullets) {
            ASSERT_TRUE(bullet->isActive() && (Rect{{-140, -140}, {1416, 920}}.contains(positionOf(*bullet))));
        }
    }
    park(1, {500, 300});
    // The net has to make its catch even if one frame of three seconds is longer than its whole
    // life. The bullets still in flight may report the fish too, hence Contains.
    factory.createNet(other, 2, {500, 300});
    game.advance(6, 3);
    EXPECT_THAT(reports, testing::Contains("6 nets at level 2 #1"));
}

TEST_F(Simulation, ABulletOpensItsNetAtTheFirstFishInItsWayHoweverLongTheFrame) {
    constexpr int smallest = 1000;
    // The fish lie across the way, and each one a little further along the 62 pixels of a frame.
    for (int id = 0; id < 8; ++id) {
        const float x = 100 + id * 130;
        // The steps of 8 pixels spread the fish over 56, so the bullets' frames end at different
        // distances from their fish.
        park(id, {x, 300 + id * 8}, smallest);
        shoot({x, 40}, {x, 400});
    }
    game.advance(0.8, 0.1);
    EXPECT_EQ(group::countBullets(world, me), 0);
    for (const ecs::Entity* net : world.getGroupManager().getEntities(group::dyingNet)) {
        // The net's x tells its column and with it the height of its fish: a net at about 360
        // belongs to column 2, whose fish is at 316. The net must lie below that, on the side the
        // bullet came from.
        const float fishY = 300 + std::round((positionOf(*net).x - 100) / 130) * 8;
        EXPECT_LT(positionOf(*net).y, fishY);
    }
}

TEST_F(Simulation, ABombCatchesItsOwnBandOfTheScreenOnce) {
    park(1, {600, 20});
    park(2, {830, 620});
    park(3, {500, 300});
    park(4, {920, 300});
    factory.createExplosion(other, 9, clownfish, {625, 100});
    EXPECT_EQ(entityCount(), 4);

    factory.createExplosion(other, 9, bomb, {625, 100});
    factory.createDyingFish(clownfish, {625, 100}, 0, Anchor::centre);
    game.advance(3.2);
    // Height makes no difference, as the fish at 20 and at 620 are both caught. Fish 3 is missed
    // at 125 pixels to the side while fish 2 is caught at 205, so the band is not centred on the
    // bomb.
    EXPECT_THAT(reports, ElementsAre("6 blows up 9 at 625 #1 #2"));
    EXPECT_EQ(entityCount(), 5);
    game.advance(0.2);
    EXPECT_EQ(entityCount(), 4);
}

TEST_F(Simulation, WhatCannotBeShownIsLeftOutAndLogged) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<PathPoint> good{{0, 0, 0}, {9, 9, 1000}};
    game.expectMissing("fish_1003_01.png");
    // In turn: no stops, a route without length, a coordinate that is no number, finite
    // coordinates whose speed of 2e38 pixels in a millisecond overflows a float, and two models
    // that cannot be shown.
    for (const auto& fish : {fishOn({}), fishOn({{9, 9, 0}, {9, 9, 1000}}), fishOn({{0, nan, 0}, {9, 9, 1000}}),
                             fishOn({{-3e38F, 0, 0}, {-1e38F, 0, 1}}), fishOn(good, 1, 77), fishOn(good, 1, 1025)}) {
        EXPECT_FALSE(add(fish)) << fish.DebugString();
    }
    // Calling the factory directly skips the atlas that add() would load, so the first picture of
    // this fish is missing.
    factory.createFish(fishOn(good, 1, 1003));
    factory.createDyingFish(77, {}, 0, {});
    factory.createBullet(me, 99, {500, 500}, {});
    factory.createBullet(me, 1, {nan, 500}, {});
    factory.createDyingNet(me, 99, {});
    EXPECT_EQ(entityCount(), 0);
    EXPECT_THAT(game.log(), AllOf(HasSubstr("model 77 has no frames"), HasSubstr("cannon level 99")));

    skins[me] = 7;
    // A target on the pivot gives no direction, so the bullet flies straight up: 40, plus 103 to
    // the muzzle, plus 310 in half a second.
    const ecs::Entity& aimedAtThePivot = shoot({500, 40}, {500, 40});
    game.advance(0.5);
    EXPECT_THAT(positionOf(aimedAtThePivot), IsNear(500, 40 + 103 + 310));
}

TEST_F(Simulation, AFishWithoutAnOutlineIsCaughtByItsPicture) {
    ShapeCache::get() = {};
    game.expectMissing("fish_1002_01");
    park(1, {500, 300});
    shoot({500, 40}, {500, 300});
    game.advance(1);
    EXPECT_THAT(reports, ElementsAre("5 nets at level 1 #1"));
}

TEST_F(Simulation, ThePathSystemRoundsACornerAndPutsTheRouteBackForAFreeze) {
    auto& paths = systems.setSystem<FollowPathSystem>();
    running.push_back(&paths);
    const ecs::Entity& fish = *add(fishOn({{0, 100, 0}, {300, 100, 2000}, {300, 400, 4000}, {300, 600, 6000}}));
    const auto& route = *fish.getComponent<FishPathComponent>();
    const auto& velocity = *fish.getComponent<VelocityComponent>();

    // At the corner the course turns from 0 to 90 degrees. The first frame past 30 must still be
    // below 40, which a sharp turn would fail.
    game.waitUntil([&] { return route.onCurve && velocity.angle > 30; });
    EXPECT_LT(velocity.angle, 40);
    game.waitUntil([&] { return route.index == 2; });
    EXPECT_GT(velocity.vy, 0.99F * velocity.speed);

    const std::int64_t due = route.path[3].millisTime;
    paths.freeze(2);
    game.step(5);
    EXPECT_EQ(route.path[3].millisTime, due + 2000);
}

TEST_F(Simulation, ShadowsAndParticlesComeOnlyWithEffectsOn) {
    park(0, {60, 60});
    shoot({60, 100}, {60, 600});
    game.step(2);
    EXPECT_EQ(game.findAll<Sprite>().size(), 2);
    EXPECT_FALSE(game.find<ParticleSystem>());

    Store::get().set(showEffectKey, true);
    table.add(Sprite::create("ditu001.png"), {.at = {568, 320}});
    for (int i = 0; i < 25; ++i) {
        // One fish of each model from 1000 to 1024, in rows of seven: number 8 starts at 250, 450.
        // Each swims 60 pixels in two seconds, in a direction of i radians, so the shadows are
        // seen at many angles.
        const Vec2 at{100 + i % 7 * 150, 570 - i / 7 * 120};
        const Vec2 to = at + 60.F * Vec2{std::cos(i), std::sin(i)};
        add(fishOn({{at.x, at.y, 0}, {to.x, to.y, 2000}}, i + 1, 1000 + i));
    }
    skins = {{me, 0}, {10, 10}, {11, 11}, {12, 12}};
    for (int level = 1; level <= 10; ++level) {
        for (const auto& [player, skin] : skins) {
            factory.createBullet(player, level, {level * 110, 400}, {player == me ? 900 : (player - 9) * 220, -60});
        }
        game.advance(0.2);
        if (level % 5 == 0) game.saveScreenshot(formatted("simulation-%d", level));
    }
    EXPECT_TRUE(game.find<ParticleSystem>());
    const Sprite* fish = world.getTagManager().getEntity2("13")->getComponent<RenderComponent>()->sprite;
    // The shadow has to change pictures together with its fish, or it would show another pose. Tag
    // 13 is the fish of model 1012.
    EXPECT_EQ(fish->childByTag<Sprite>(RenderComponent::shadowTag)->picture(), fish->picture());
}

}  // namespace
