#include "engine/action/Actions.h"
#include "engine/render/Pictures.h"
#include "engine/render/Window.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/Stage.h"
#include "kits/lightning/LightningBolt.h"
#include "platform/render/Canvas.h"
#include "support/FilledPixels.h"
#include "support/GlObjects.h"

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
    auto* volley = show(kits::LightningVolley::create(), {});
    volley->strike({20, 100}, {180, 100});
    volley->run(kits::flash(1, 0.25));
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

TEST_F(Effects, TheEndsOfAStraightBoltFadeAlikeOnBothSidesOfItAndAtBothEnds) {
    // Shorter than a segment, the bolt is straight, so its light lies mirrored about its line and about the middle of
    // it; faint enough that nothing adds up to white. An end that laid the glow along one of its edges would show a
    // shard on one side, and ends that reached out unlike each other would differ.
    auto* volley = show(kits::LightningVolley::create(), {});
    volley->strike({95, 100}, {105, 100});
    volley->setOpacity(38);
    const Image image = screenshot();
    const auto difference = [](Colour one, Colour other) {
        return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
    };
    int acrossTheLine = 0, acrossTheMiddle = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            acrossTheLine = std::max(acrossTheLine, difference(image.at(x, 99 - y), image.at(x, 100 + y)));
            acrossTheMiddle = std::max(acrossTheMiddle, difference(image.at(x, y), image.at(199 - x, y)));
        }
    }
    EXPECT_LE(acrossTheLine, 4);
    EXPECT_LE(acrossTheMiddle, 4);
}

TEST_F(Effects, TheLightOfALineThinsOutTowardsItsEndsAsTheStreaksAlongItDo) {
    // Each segment of a line glows as a streak of the soft spot, 2.8 times as long; towards an end fewer of them lie
    // over each other. The light of a line alone is that of its bolt less that of its sparks, which bolts that go
    // nowhere draw two of each at half the light.
    const auto lineLight = [this](Vec2 from, Vec2 to) {
        const auto faint = [this](const std::vector<std::pair<Vec2, Vec2>>& bolts, int opacity) {
            auto* volley = show(kits::LightningVolley::create(), {});
            for (const auto& [start, end] : bolts) volley->strike(start, end);
            volley->setOpacity(opacity);
            // Past the rough first picture.
            for (int frame = 0; frame < 12; ++frame) step().screenshot();
            Image image = screenshot();
            volley->removeFromParent();
            return image;
        };
        const Image bolt = faint({{from, to}}, 38);
        const Image sparks = faint({{from, from}, {to, to}}, 19);
        return [bolt, sparks](Vec2 point) {
            const glm::ivec2 pixel = Window::get().toMouse(point);
            return bolt.at(pixel.x, pixel.y).g - sparks.at(pixel.x, pixel.y).g;
        };
    };

    // Shorter than a segment, the line is one streak: at its ends, four tenths of its middle. Its ends lie in the
    // middles of pixels.
    const auto dash = lineLight({92.5F, 100.5F}, {107.5F, 100.5F});
    const int middle = dash({100, 100.5F});
    ASSERT_GT(middle, 40);
    for (const Vec2& end : {Vec2{92.5F, 100.5F}, Vec2{107.5F, 100.5F}}) {
        EXPECT_NEAR(dash(end), middle * 0.41, 4) << end.x;
    }

    // A long line keeps its light all along, which at each end has fallen to about half, as the streaks of the last
    // segments reach only halfway beyond it.
    const auto line = lineLight({20.5F, 100.5F}, {180.5F, 100.5F});
    std::vector<int> columns;
    for (float x = 60; x < 140; ++x) {
        int brightest = 0;
        for (float y = 1; y <= 200; ++y) brightest = std::max(brightest, line({x, y}));
        columns.push_back(brightest);
    }
    std::ranges::nth_element(columns, columns.begin() + columns.size() / 2);
    const int along = columns[columns.size() / 2];
    ASSERT_GT(along, 40);
    for (const Vec2& end : {Vec2{20.5F, 100.5F}, Vec2{180.5F, 100.5F}}) {
        EXPECT_NEAR(line(end), along / 2.F, along / 6.F) << end.x;
    }
}

TEST_F(Effects, ABoltOfAbsurdLengthBendsNoMoreThanOneAcrossTheWindow) {
    // Bent every 16 pixels, its path would take gigabytes.
    auto* volley = show(kits::LightningVolley::create(), {});
    volley->strike({100, 100}, {100, 2147483647});
    EXPECT_GT(pixel({100, 100}).g, 200);
}

/// Bolts that all start at one point, as a blast's do.
std::vector<kits::LightningBolt*> volley(Scene& scene, Vec2 blast, const std::vector<Vec2>& ends) {
    auto* volley = scene.add(kits::LightningVolley::create());
    std::vector<kits::LightningBolt*> bolts;
    bolts.reserve(ends.size());
    for (const Vec2& to : ends) bolts.push_back(volley->strike(blast, to));
    volley->run(kits::flash(1, 0.25));
    return bolts;
}

TEST_F(Effects, BoltsStruckTogetherShowFromTheFirstFramesAndAreDrawnAFewAtEachFrame) {
    const Vec2 blast{30, 40};
    // The blast's own fish lies where it began.
    const std::vector<Vec2> fish{blast, {170, 160}, {160, 50}, {60, 170}, {110, 70}, {180, 120}, {100, 180}};
    volley(*scene(), blast, fish);
    FilledPixels filled;
    std::vector<long> quads;
    std::vector<int> struck, dimmestEnd;
    for (int frame = 0; frame < 13; ++frame) {
        if (frame > 0) step();
        filled.restart();
        const Image image = screenshot();
        quads.push_back(filled.quads());
        const auto green = [&image](Vec2 point) {
            const glm::ivec2 pixel = Window::get().toMouse(point);
            return image.at(pixel.x, pixel.y).g;
        };
        int lit = 0, dimmest = 255;
        for (const Vec2& end : fish) {
            lit += green(end) > 200 ? 1 : 0;
            dimmest = std::min<int>(dimmest, green(end));
        }
        struck.push_back(lit);
        dimmestEnd.push_back(dimmest);
    }
    // The first three frames draw the bolts roughly, in fewer quads, a third of the work at each, and show them as they
    // come; the four after draw every bolt in full, a share at each frame, to be shown once all are drawn.
    const long whole = quads[3] + quads[4] + quads[5] + quads[6];
    EXPECT_THAT(std::span{quads}.first(3), Each(Lt(whole / 3)));
    EXPECT_THAT(std::span{quads}.subspan(3), Each(Lt(whole / 2)));
    EXPECT_LT(1, struck[0]);
    EXPECT_LT(struck[0], struck[1]);
    EXPECT_LT(struck[1], struck[2]);
    EXPECT_EQ(struck[2], 7);
    EXPECT_THAT(std::span{dimmestEnd}.subspan(2), Each(Gt(200)));
}

TEST_F(Effects, EachFrameDrawsAnEvenShareOfTheNextPictureHoweverLongTheBoltsThatComeTogether) {
    // Five bolts across the window, struck before fifteen a third as long: shared out by their number, the first frame
    // of each picture would draw the five.
    std::vector<Vec2> fish(5, Vec2{190, 190});
    fish.resize(20, Vec2{70, 70});
    volley(*scene(), {10, 10}, fish);
    FilledPixels filled;
    std::vector<long> quads;
    for (int frame = 0; frame < 11; ++frame) {
        step();
        filled.restart();
        screenshot();
        quads.push_back(filled.quads());
    }
    // After the three rough frames and the four of the first full picture, drawn before the bolts were, the four of
    // the next.
    const auto [fewest, most] = std::ranges::minmax(std::span{quads}.subspan(7));
    EXPECT_LT(most, 2 * fewest);
}

TEST_F(Effects, AVolleyTooBigToDrawAtThePaceOfItsStrikesTakesNewPathsLessOftenRatherThanHoldItsFramesUp) {
    // Three hundred bolts across the window take some 12,000 quads a picture: 3,000 at each of the four frames of a
    // strike.
    std::vector<Vec2> fish(300);
    for (int i = 0; i < 300; ++i) fish[i] = Vec2{190, 190} - Vec2{i % 20, i / 20} * 4.F;
    volley(*scene(), {10, 10}, fish);
    FilledPixels filled;
    std::vector<long> quads;
    long drawn = 0;
    for (int frame = 0; frame < 20; ++frame) {
        step();
        filled.restart();
        const Image image = screenshot();
        quads.push_back(filled.quads());
        if (frame >= 3) drawn += quads.back();
        // While the volley is bright, every bolt shows.
        for (const Vec2& end : {Vec2{190, 190}, Vec2{114, 134}}) {
            const glm::ivec2 pixel = Window::get().toMouse(end);
            if (frame >= 2 && frame < 15) ASSERT_GT(image.at(pixel.x, pixel.y).g, 200) << "at frame " << frame;
        }
    }
    EXPECT_GT(drawn, 2 * 12'000);
    // Past the three rough frames, a frame draws a share of the next picture and shows the one before it.
    EXPECT_THAT(std::span{quads}.subspan(3), Each(Lt(2'200)));
}

/// Lets a volley's first picture grow whole, as it does over the first three frames drawn.
void drawFirstFrames(Canvas& canvas) {
    for (int frame = 0; frame < 3; ++frame) canvas.step().screenshot();
}

TEST_F(Effects, AFadingVolleyKeepsTheWhiteHeartsOfItsSparks) {
    const std::vector<Vec2> fish{{170, 160}, {160, 50}};
    volley(*scene(), {30, 100}, fish);
    // Halfway faded: where the glows add up to more than white, they still nearly do at half their light. Clamped to
    // white first, the hearts would be grey.
    for (int frame = 0; frame < 38; ++frame) step().screenshot();
    for (const Vec2& end : fish) {
        const Colour heart = pixel(end);
        EXPECT_GE(std::min({heart.r, heart.g, heart.b}), 240) << end.x << ", " << end.y;
    }
}

TEST_F(Effects, AFadedVolleyStaysBlueWhereItsGlowsAddUpBeyondWhite) {
    // The hearts of the lines and sparks, where the glows add up to more than white. Their light, dimmed, has about
    // 1.75 times as much blue as red, as each glow dimmed on its own would give; clamped to white first, 1.5. Where
    // the bolts begin, their sparks add up to white for longer; that is left out.
    const Vec2 blast{30, 100};
    volley(*scene(), blast, {{170, 160}, {160, 50}, {100, 180}});
    advance(0.8);
    const Image image = screenshot();
    std::vector<Colour> away;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (glm::distance(Vec2{Window::get().toMouse(blast)}, Vec2{x, y}) > 60) away.push_back(image.at(x, y));
        }
    }
    const int brightest = std::ranges::max(away, {}, &Colour::g).g;
    ASSERT_GT(brightest, 60);
    double red = 0, blue = 0;
    for (const Colour pixel : away) {
        if (pixel.g < brightest / 2) continue;
        red += pixel.r;
        blue += pixel.b;
    }
    EXPECT_GT(blue / red, 1.62);
}

TEST_F(Effects, VolleysAfterTheFirstMakeNoGlObjectsUntilTheSceneChanges) {
    const auto strikeAndFade = [this] {
        const auto bolts = volley(*scene(), {30, 100}, {{170, 170}, {170, 30}, {100, 180}});
        for (int frame = 0; frame < 6; ++frame) {
            // A bolt that leaves early changes the picture of the rest.
            if (frame == 3) bolts.back()->removeFromParent();
            step().screenshot();
        }
        bolts.front()->parent()->removeFromParent();
        step().screenshot();
    };
    strikeAndFade();
    const GlObjects objects;
    for (int volley = 0; volley < 3; ++volley) strikeAndFade();
    EXPECT_EQ(objects.made(), 0);

    // Each canvas takes the window's size in memory, which a new scene does not hold on to for pictures it may not
    // draw.
    Stage::get().replaceScene(Scene::create());
    step();
    strikeAndFade();
    EXPECT_GT(objects.made(), 0);
}

TEST_F(Effects, AVolleyAndThePicturesAroundItAreDrawnAgainInANewGlContext) {
    show(Sprite::create("quarters.png"), {.at = {100, 170}});
    volley(*scene(), {30, 100}, {{170, 120}, {170, 30}});
    drawFirstFrames(*this);
    Renderer::get().recreate();
    for (int frame = 0; frame < 8; ++frame) {
        step();
        ASSERT_GT(pixel({170, 30}).g, 200) << "at frame " << frame;
        ASSERT_THAT(around({100, 170}), ElementsAre(red, green, blue, yellow)) << "at frame " << frame;
    }
}

TEST_F(Effects, ABoltThatLeavesItsVolleyIsGoneAtTheNextFrame) {
    const auto bolts = volley(*scene(), {30, 100}, {{170, 170}, {170, 30}});
    drawFirstFrames(*this);
    ASSERT_GT(pixel({170, 30}).g, 200);
    bolts.back()->removeFromParent();
    step();
    EXPECT_EQ(pixel({170, 30}), black);
    EXPECT_GT(pixel({170, 170}).g, 200);
}

}  // namespace
}  // namespace engine
