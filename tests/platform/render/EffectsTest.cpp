#include "engine/action/Actions.h"
#include "engine/render/Pictures.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RadialProgress.h"
#include "kits/lightning/LightningBolt.h"
#include "platform/render/Canvas.h"
#include "support/FilledPixels.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

class Effects : public Canvas {
protected:
    ParticleSystem* sparks(const std::string& entries) {
        writeImage("fx/dot.png", Image{4, 4, white});
        writePlist("fx/sparks.plist", entries + entry("textureFileName", "dot.png") + entry("maxParticles", "20") +
                                          entry("startSize", "10") + entry("endSize", "10") + entry("lifespan", "1") +
                                          entry("startColour", "{0,1,0,1}") + entry("endColour", "{0,1,0,1}"));
        return ParticleSystem::create("fx/sparks.plist");
    }
};

DrawNode* disc(float radius) {
    auto* shape = DrawNode::create();
    shape->drawCircle({100, 100}, radius, Image::transparent);
    return shape;
}

struct Porthole : ColourLayer {
    Porthole() : ColourLayer(red, Size{60, 60}) {}
    bool clipsChildren() const override { return true; }
};

TEST_F(Effects, NestedScissorsIntersectAndEnd) {
    auto* outer = show(make<Porthole>(), {.at = {20, 20}});
    outer->add(make<Porthole>(), {.at = {40, 30}})->add(ColourLayer::create(green), {.at = {-50, -50}});
    show(ColourLayer::create(blue, Size{10, 10}), {.at = {150, 150}});

    EXPECT_EQ(count(green), 20 * 30);
    EXPECT_EQ(pixel({70, 70}), green);
    EXPECT_EQ(count(blue), 10 * 10);
}

TEST_F(Effects, StencilsInvertAndNest) {
    auto* outer = show(ClippingNode::create(disc(80)), {});
    outer->add(ColourLayer::create(red));
    outer->add(ClippingNode::create(disc(30), ClippingNode::Show::outside))->add(ColourLayer::create(green));
    outer->add(ColourLayer::create(blue, Size{100, 200}));
    show(ClippingNode::create(disc(95), ClippingNode::Show::outside), {})->add(ColourLayer::create(yellow));

    EXPECT_THAT(around({100, 100}, 10), ElementsAre(blue, red, blue, red));
    EXPECT_THAT(around({100, 100}, 40), ElementsAre(blue, green, blue, green));
    EXPECT_THAT(around({100, 100}, 62), Each(black));
    EXPECT_THAT(around({100, 100}, 90), Each(yellow));
}

TEST_F(Effects, AStencilMasksAPicturesWholeRectangleWhetherItIsAFileOrAnAtlasFrame) {
    // A disc touching the edges of its square, so that only its corners are transparent. As an atlas frame it is drawn
    // through an outline that leaves them out.
    Image disc{60, 60, Image::transparent};
    for (int y = 0; y < disc.height(); ++y) {
        for (int x = 0; x < disc.width(); ++x) {
            if (glm::distance(Vec2{x, y} + 0.5F, Vec2{30, 30}) < 30) disc.at(x, y) = white;
        }
    }
    writeImage("disc.png", disc);
    writeImage("discs.png", disc);
    writePlist("discs.plist", "<key>frames</key><dict><key>disc</key><dict>" + entry("frame", "{{0,0},{60,60}}") +
                                  "</dict></dict><key>metadata</key><dict>" + entry("textureFileName", "discs.png") +
                                  "</dict>");
    ASSERT_TRUE(Pictures::get().loadAtlas("discs.plist"));
    ASSERT_FALSE(Sprite::createFromFrame("disc")->picture()->outline.empty());

    for (Sprite* stencil : {Sprite::create("disc.png"), Sprite::createFromFrame("disc")}) {
        SCOPED_TRACE(stencil->picture()->name);
        stencil->place({.at = {100, 100}});
        auto* clipping = show(ClippingNode::create(stencil), {});
        clipping->add(ColourLayer::create(red));
        EXPECT_THAT(around({100, 100}, 28), Each(red));
        EXPECT_THAT(around({100, 100}, 32), Each(black));
        clipping->removeFromParent();
    }
}

TEST_F(Effects, RadialProgressSweepsFromTwelveEitherWay) {
    auto* ring = show(RadialProgress::create("quarters.png"));
    EXPECT_THAT(around(), Each(black));

    ring->run(act::progressTo(1, 75));
    advance(1.1);
    EXPECT_THAT(around(), ElementsAre(black, green, blue, yellow));

    ring->setReversed(true);
    ring->run(act::progressFromTo(1, 100, 37.5));
    advance(1.1);
    EXPECT_EQ(count(red), 400);
    EXPECT_NEAR(count(blue), 200, 10);
    EXPECT_EQ(pixel({85, 95}), blue);
    EXPECT_EQ(count(green) + count(yellow), 0);
}

TEST_F(Effects, ParticlesStayBehindAMovingEmitterAndKeepToTheirLimit) {
    auto* trail = show(sparks(entry("duration", "-1") + entry("emissionRate", "600")), {.at = {50, 50}});
    step();
    trail->setPosition({150, 50});
    advance(0.5);
    EXPECT_EQ(trail->particleCount(), 20);
    for (const float x : {50, 100, 150}) EXPECT_EQ(pixel({x, 50}), green) << x;

    advance(1);
    EXPECT_EQ(ink(), (Rect{{145, 45}, {10, 10}}));
}

TEST_F(Effects, ABurstFliesAtItsAngleAndThenLeaves) {
    const Weak<ParticleSystem> burst = show(sparks(entry("duration", "0.01") + entry("emissionRate", "500") +
                                                   entry("angle", "90") + entry("speed", "100")))
                                           ->removeWhenFinished();
    advance(0.5);
    EXPECT_EQ(pixel({100, 149}), green);
    EXPECT_EQ(pixel({100, 100}), black);
    advance(0.6);
    EXPECT_EQ(burst, nullptr);
}

TEST_F(Effects, ACorruptParticleFileGivesASystemThatIsFinished) {
    writeAsset("bad.plist", "<plist><dict><key>");
    expectMissing("bad.plist");
    auto* system = show(ParticleSystem::create("bad.plist"));
    step();
    EXPECT_TRUE(system->isFinished());
}

TEST_F(Effects, LightningJoinsItsEndsFlickersAndFadesAway) {
    show(kits::LightningBolt::create({20, 100}, {180, 100}), {})->run(kits::flash(1, 0.25));
    const Image first = screenshot();
    for (int x = 20; x < 180; ++x) {
        int brightest = 0;
        for (int y = 0; y < first.height(); ++y) brightest = std::max<int>(brightest, first.at(x, y).g);
        ASSERT_GT(brightest, 200) << "a gap at " << x;
    }
    EXPECT_NE(advance(0.2).screenshot().encodePng(), first.encodePng());
    advance(0.9);
    EXPECT_EQ(count(black), 200 * 200);
}

/// A bomb's bolts, which all start at the bomb.
std::vector<kits::LightningBolt*> volley(Scene& scene, Vec2 bomb, const std::vector<Vec2>& fish) {
    std::vector<kits::LightningBolt*> bolts;
    for (const Vec2& to : fish) {
        bolts.push_back(scene.add(kits::LightningBolt::create(bomb, to)));
        bolts.back()->run(kits::flash(1, 0.25));
    }
    return bolts;
}

TEST_F(Effects, BoltsStruckTogetherAreDrawnAFewAtEachFrameAndShownOnlyWhole) {
    const Vec2 bomb{30, 40};
    // The bomb's own fish lies at the bomb.
    const std::vector<Vec2> fish{bomb, {170, 160}, {160, 50}, {60, 170}, {120, 110}, {180, 120}, {100, 180}};
    volley(*scene(), bomb, fish);
    FilledPixels filled;
    screenshot();
    const long whole = filled.quads();
    std::vector<long> later;
    std::vector<int> dimmestEnd;
    for (int frame = 0; frame < 12; ++frame) {
        step();
        filled.restart();
        screenshot();
        later.push_back(filled.quads());
        int dimmest = pixel(bomb).g;
        for (const Vec2& end : fish) dimmest = std::min<int>(dimmest, pixel(end).g);
        dimmestEnd.push_back(dimmest);
    }
    EXPECT_THAT(later, Each(Lt(whole / 2)));
    EXPECT_THAT(dimmestEnd, Each(Gt(200)));
}

TEST_F(Effects, AFadingVolleyKeepsTheWhiteHeartsOfItsSparks) {
    const std::vector<Vec2> fish{{170, 160}, {160, 50}};
    volley(*scene(), {30, 100}, fish);
    // Halfway faded: where the glows add up to more than white, they still do at half their light.
    advance(0.625);
    for (const Vec2& end : fish) EXPECT_THAT(pixel(end), IsAbout(white)) << end.x << ", " << end.y;
}

TEST_F(Effects, AVolleyAndThePicturesAroundItAreDrawnAgainInANewGlContext) {
    show(Sprite::create("quarters.png"), {.at = {100, 170}});
    volley(*scene(), {30, 100}, {{170, 120}, {170, 30}});
    step(3);
    Renderer::get().recreate();
    for (int frame = 0; frame < 8; ++frame) {
        step();
        ASSERT_GT(pixel({170, 30}).g, 200) << "at frame " << frame;
        ASSERT_THAT(around({100, 170}), ElementsAre(red, green, blue, yellow)) << "at frame " << frame;
    }
}

TEST_F(Effects, ABoltThatLeavesItsVolleyIsGoneAtTheNextFrame) {
    const auto bolts = volley(*scene(), {30, 100}, {{170, 170}, {170, 30}});
    step(3);
    ASSERT_GT(pixel({170, 30}).g, 200);
    bolts.back()->removeFromParent();
    step();
    EXPECT_EQ(pixel({170, 30}), black);
    EXPECT_GT(pixel({170, 170}).g, 200);
}

}  // namespace
}  // namespace engine
