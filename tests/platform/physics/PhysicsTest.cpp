/*
 * Loads collision shapes from a property list, gives them to a Box2D body and checks by points
 * where its fixtures lie, then checks the picture that the debug drawing makes of them. Shapes are
 * given in pixels and Box2D works in metres, at 32 pixels to the metre.
 */
#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/physics/ShapeCache.h"
#include "support/Driver.h"

namespace {

using namespace engine;

// Of the four polygons only the first is usable: the second has all its points on one line, the
// third has a single point and the last none. The triangle's sides of 64 pixels become 2 metres,
// and the circle gets a radius of 0.5 at 2 metres to the left.
constexpr auto shapes = R"(<plist><dict>
  <key>metadata</key><dict><key>format</key><integer>1</integer><key>ptm_ratio</key><real>32</real></dict>
  <key>bodies</key><dict><key>kite</key><dict>
    <key>anchorpoint</key><string>{0.25,0.75}</string>
    <key>fixtures</key><array>
      <dict><key>fixture_type</key><string>POLYGON</string>
        <key>filter_categoryBits</key><integer>2</integer><key>filter_maskBits</key><integer>28</integer>
        <key>isSensor</key><true/>
        <key>polygons</key><array>
          <array><string>{0,0}</string><string>{64,0}</string><string>{0,64}</string></array>
          <array><string>{0,0}</string><string>{8,8}</string><string>{16,16}</string></array>
          <array><string>{0,0}</string></array>
          <array/>
        </array></dict>
      <dict><key>fixture_type</key><string>CIRCLE</string><key>circle</key>
        <dict><key>radius</key><real>16</real><key>position</key><string>{-64,0}</string></dict></dict>
    </array></dict></dict></dict></plist>)";

struct Physics : testing::Test {
    Physics() {
        game.writeAsset("shapes.plist", shapes);
        EXPECT_TRUE(cache.load("shapes.plist"));
        b2BodyDef definition;
        definition.position = {10, 5};
        body = world.CreateBody(&definition);
        EXPECT_TRUE(cache.addFixtures(*body, "kite"));
    }

    // Gives the first fixture that contains the point, or null where there is none.
    b2Fixture* fixtureAt(b2Vec2 metres) const {
        b2Fixture* fixture = body->GetFixtureList();
        while (fixture && !fixture->TestPoint(metres)) fixture = fixture->GetNext();
        return fixture;
    }

    Driver game;
    ShapeCache cache;
    b2World world{{0, 0}};
    b2Body* body;
};

TEST_F(Physics, AShapeGivesABodyItsUsableOutlinesInMetres) {
    EXPECT_EQ(world.GetProxyCount(), 2);
    // With the body at (10, 5) the triangle's slanted side runs from (12, 5) to (10, 7). This
    // point lies 1.5 + 0.2 = 1.7 from the corner, under 2 and so inside; (11.5, 6) comes to 2.5
    // and is outside. The circle reaches left to 8 - 0.5 = 7.5, between the two points tried.
    const b2Fixture* triangle = fixtureAt({11.5, 5.2});
    ASSERT_TRUE(triangle);
    EXPECT_EQ(triangle->GetFilterData().categoryBits, 2);
    EXPECT_EQ(triangle->GetFilterData().maskBits, 28);
    EXPECT_TRUE(triangle->IsSensor());
    EXPECT_FALSE(fixtureAt({11.5, 6}));
    EXPECT_TRUE(fixtureAt({7.6, 5}));
    EXPECT_FALSE(fixtureAt({7.4, 5}));
    EXPECT_EQ(cache.anchorPoint("kite"), Vec2(0.25, 0.75));

    game.expectMissing("unknown");
    EXPECT_FALSE(cache.addFixtures(*body, "unknown"));
    EXPECT_EQ(cache.anchorPoint("unknown"), Anchor::centre);
}

TEST_F(Physics, TheDebugPictureOutlinesShapesWhereTheyAre) {
    struct WorldView : Node {
        explicit WorldView(b2World& shown) : world(shown) {}
        void draw(Renderer&, const Transform&) override { world.DebugDraw(); }
        b2World& world;
    };
    PhysicsDebugDraw drawer{32};
    drawer.SetFlags(b2Draw::e_shapeBit);
    world.SetDebugDraw(&drawer);
    game.scene()->add(make<WorldView>(world));

    // At 32 pixels to the metre the triangle's corners are (320, 160), (384, 160) and (320, 224).
    // Two of the points lie on its sides, and the third is inside, where nothing is filled.
    const Colour background = game.pixel({10, 10});
    EXPECT_NE(game.pixel({350, 160}), background);
    EXPECT_NE(game.pixel({320, 190}), background);
    EXPECT_EQ(game.pixel({335, 175}), background);
}

}  // namespace
