/*
 * Builds small scenes from pictures written on the spot, draws them and compares the pixels read
 * back with colours worked out by hand. The scene's y axis points up and its middle is (100, 100),
 * where a node lands when shown without a placement, while images count y down from their top row.
 * Pictures and atlas frames come through a shared store that packs them onto texture pages.
 * Several tests therefore look at which page a picture uses, or at the number of draw calls, as
 * well as at the pixels.
 */
#include "engine/core/Format.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "platform/render/Canvas.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

using Sprites = Canvas;

// The layers share a corner, so walking out along the diagonal meets them from the top of the
// stack down. Blue is smaller than green but added later; with the order reversed, the sample at
// (30, 30) would be green.
TEST_F(Sprites, DrawByZThenByArrivalWithNegativeZBehindTheParent) {
    auto* parent = show(ColourLayer::create(red, Size{100, 100}), {});
    parent->add(ColourLayer::create(yellow, Size{20, 20}), {.z = 1});
    parent->add(ColourLayer::create(green, Size{60, 60}));
    parent->add(ColourLayer::create(blue, Size{40, 40}));
    parent->add(ColourLayer::create(white, Size{120, 120}), {.z = -1});

    const std::vector<Colour> outwards{pixel({10, 10}), pixel({30, 30}), pixel({50, 50}), pixel({90, 90}),
                                       pixel({110, 110})};
    EXPECT_THAT(outwards, ElementsAre(yellow, blue, green, red, white));
}

// The four samples run top left, top right, bottom left, bottom right, so a flip swaps the colours
// within each pair.
TEST_F(Sprites, StandUprightFlipAndTurnClockwiseAboutTheirAnchor) {
    auto* sprite = show(Sprite::create("quarters.png"));
    EXPECT_THAT(around(), ElementsAre(red, green, blue, yellow));
    EXPECT_EQ(ink(), (Rect{{80, 80}, {40, 40}}));

    sprite->setFlipped(true);
    EXPECT_THAT(around(), ElementsAre(green, red, yellow, blue));

    sprite->setFlipped(false);
    // Turning a quarter clockwise about the bottom left corner at (100, 100) swings the 40 by 40
    // picture to x 100 to 140 and y 60 to 100, hence the new centre of (120, 80).
    sprite->place({.anchor = Anchor::bottomLeft, .rotation = 90});
    EXPECT_THAT(around({120, 80}), ElementsAre(blue, red, yellow, green));
}

TEST_F(Sprites, BlendNormallyOrAddLightInTheSameDrawCallAsFillsAndText) {
    writeImage("veil.png", Image{10, 10, red.withAlpha(128)});
    show(ColourLayer::create({100, 100, 100}), {});
    show(Sprite::create("veil.png"), {.at = {20, 20}});
    show(Sprite::create("veil.png"), {.at = {40, 20}})->setBlend(Blend::additive);
    show(Sprite::create("veil.png"), {.at = {60, 20}, .opacity = 128});
    show(Label::create("鱼", {.outline = 2}));

    // With alpha 128/255, about 0.5, red over grey 100 gives 255 * 0.5 + 100 * 0.5 = 178 and
    // leaves 50 in the other channels. Adding keeps the grey whole, 100 + 128 = 228. Opacity 128
    // halves the alpha again to about 0.25, which gives 64 + 75 = 139.
    EXPECT_THAT(pixel({20, 20}), IsAbout(Colour{178, 50, 50}));
    EXPECT_THAT(pixel({40, 20}), IsAbout(Colour{228, 100, 100}));
    EXPECT_THAT(pixel({60, 20}), IsAbout(Colour{139, 75, 75}));
    // One call means that neither a change of blend nor the step from fill to picture to letter
    // may split the batch.
    EXPECT_EQ(Renderer::get().drawCalls(), 1);
}

// The image has no transparent pixel, but that alone must not decide how it is drawn: once the
// opacity drops to 128, the red behind it has to show through as 127.
TEST_F(Sprites, ABackdropIsOpaqueUntilItFades) {
    writeImage("sea.png", Image{800, 600, blue});
    show(ColourLayer::create(red), {});
    auto* sea = show(Sprite::create("sea.png"));
    EXPECT_EQ(pixel({50, 50}), blue);
    sea->setOpacity(128);
    EXPECT_THAT(pixel({50, 50}), IsAbout(Colour{127, 0, 128}));
}

// Loading the three in a row gives the green picture neighbours on the page. At 50 times its size,
// filtering at the rim would blend in whatever lies beside it, so the count is exact: a single
// tinted pixel fails it.
TEST_F(Sprites, NeighboursOnAPageDoNotBleedWhenMagnified) {
    for (const auto& [name, colour] : {std::pair{"a.png", red}, {"b.png", green}, {"c.png", blue}}) {
        writeImage(name, Image{2, 2, colour});
        Pictures::get().load(name);
    }
    show(Sprite::create("b.png"))->setScale(50);
    EXPECT_EQ(count(green), 100 * 100);
}

// Both sprites describe the same thing, a green square of 20 in an otherwise empty 60 by 60
// picture, once as an image with clear margins and once as an atlas frame with an offset.
TEST_F(Sprites, TrimmedPicturesAndFramesKeepTheirSizeAndPlace) {
    Image sparse{60, 60};
    paint(sparse, {5, 10, 20, 20}, green);
    writeImage("sparse.png", sparse);
    writeImage("sets/sheet.png", quarters());
    // The offset runs from the middle of the full picture to the middle of the frame, with y up:
    // (100 - 15, 100 + 10) = (85, 110), so the square starts at (75, 100). The image gets there
    // from its top left, 70 + 5 and 130 - 10 - 20. The second frame's width of 1e20 fits neither
    // the sheet nor an int, and must be dropped without losing the first.
    writePlist("sets/sheet.plist",
               "<key>frames</key><dict><key>green</key><dict>" + entry("frame", "{{20,0},{20,20}}") +
                   entry("offset", "{-15,10}") + entry("sourceSize", "{60,60}") + "</dict><key>astray</key><dict>" +
                   entry("frame", "{{30,0},{1e20,20}}") + "</dict></dict><key>metadata</key><dict>" +
                   entry("textureFileName", "sheet.png") + "</dict>");
    ASSERT_TRUE(Pictures::get().loadAtlas("sets/sheet.plist"));
    EXPECT_FALSE(Pictures::get().hasFrame("astray"));

    for (Sprite* sprite : {Sprite::create("sparse.png"), Sprite::createFromFrame("green")}) {
        show(sprite);
        EXPECT_EQ(sprite->contentSize(), Size(60, 60));
        EXPECT_EQ(ink(), (Rect{{75, 100}, {20, 20}}));
        EXPECT_EQ(count(green), 20 * 20);
        // Left in place, the first square would hide a missing second one, since both cover the
        // same pixels.
        sprite->removeFromParent();
    }
}

// Draws each frame twice in the same pose, once through its outline and once as a full rectangle,
// and compares the two screenshots. The outline must save area without costing a visible pixel.
TEST_F(Sprites, AnAtlasFrameIsDrawnThroughATightOutlineAndLooksTheSame) {
    struct Shape {
        std::string name;
        PixelRect frame;
        std::function<bool(Vec2)> covers;
        /// Of the frame's rectangle that the outline may fill.
        double share;
    };
    const auto near = [](Vec2 point, Vec2 centre, Vec2 radii) { return glm::length((point - centre) / radii) <= 1; };
    // A fish with its tail fanning out, two blobs joined by a thread, a mushroom, and a stroke across a wide frame, all
    // clear of the frame's edges, where the rounding of the rectangle's own edge would differ.
    const std::vector<Shape> shapes{
        {"fish",
         {0, 0, 60, 100},
         [&](Vec2 p) {
             return near(p, {30, 40}, {14, 34}) || (p.y > 70 && std::abs(p.x - 30) < (p.y - 70));
         },
         0.55},
        {"blobs",
         {60, 0, 60, 100},
         [&](Vec2 p) {
             return near(p, {90, 16}, {14, 14}) || near(p, {90, 84}, {14, 14}) ||
                    (std::abs(p.x - 90) < 2 && p.y > 16 && p.y < 84);
         },
         0.45},
        {"mushroom",
         {220, 0, 60, 100},
         [&](Vec2 p) {
             return near(p, {250, 25}, {27, 20}) || (std::abs(p.x - 250) < 6 && p.y < 95);
         },
         0.5},
        {"stroke",
         {120, 0, 100, 40},
         [](Vec2 p) { return p.x > 124 && p.x < 216 && std::abs((p.x - 120) * 0.4F - p.y) < 3; },
         0.35},
    };
    Image sheet{280, 100, Image::transparent};
    std::string frames;
    for (const Shape& shape : shapes) {
        for (int y = shape.frame.y; y < shape.frame.bottom(); ++y) {
            for (int x = shape.frame.x; x < shape.frame.right(); ++x) {
                // Adding 0.5 tests the middle of the pixel. The colour changes with the position,
                // so an outline that reads the wrong part of the sheet shows up as well as one
                // that leaves a gap.
                if (shape.covers(Vec2{x, y} + 0.5F)) sheet.at(x, y) = Colour{x, 2 * y, 255 - x};
            }
        }
        const PixelRect& frame = shape.frame;
        frames += "<key>" + shape.name + "</key><dict>" +
                  entry("frame", formatted("{{%d,%d},{%d,%d}}", frame.x, frame.y, frame.width, frame.height)) +
                  "</dict>";
    }
    writeImage("shapes.png", sheet);
    writePlist("shapes.plist", "<key>frames</key><dict>" + frames + "</dict><key>metadata</key><dict>" +
                                   entry("textureFileName", "shapes.png") + "</dict>");
    ASSERT_TRUE(Pictures::get().loadAtlas("shapes.plist"));

    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        auto* sprite = show(Sprite::createFromFrame(shape.name));
        Picture& picture = *sprite->picture();
        double filled = 0;
        for (const OutlineQuad& quad : picture.outline) filled += areaOf(quad);
        // For the fish the limit is 0.55 * 60 * 100 = 3300 of the frame's 6000 pixels.
        EXPECT_LT(filled, shape.share * shape.frame.width * shape.frame.height);

        // Turned and scaled every way, where pieces meet too, no pixel may be left out.
        long different = 0;
        for (int turn = 0; turn < 180; turn += 3) {
            for (const float scale : {1.F, 1.37F, 1.9F}) {
                // The fractions keep the picture off the pixel grid and shift it a little with
                // each turn, so edges fall differently across pixels in the 180 poses.
                sprite->place({.at = Vec2{100.3F + static_cast<float>(turn) / 100, 99.7F},
                               .scale = scale,
                               .rotation = static_cast<float>(turn)});
                const Image outlined = screenshot();
                // Emptying the outline makes the sprite draw its whole rectangle, which serves as
                // the reference. It is put back before the next pose, which would otherwise
                // compare the rectangle with itself.
                const std::vector<OutlineQuad> outline = std::exchange(picture.outline, {});
                const Image whole = screenshot();
                picture.outline = outline;
                for (std::size_t i = 0; i < whole.pixels().size(); ++i) {
                    const Colour a = outlined.pixels()[i], b = whole.pixels()[i];
                    // A difference of up to 2 in a channel passes as rounding.
                    different += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
                }
            }
        }
        EXPECT_EQ(different, 0);
        // Two blank screenshots would also be equal, so this makes sure that something was drawn.
        EXPECT_GT(colourful(screenshot()), 1000);
        sprite->removeFromParent();
    }
}

// A file that exists but can't be decoded still yields a sprite, only one without a picture. The
// sprites and panels stay in the scene, so the black samples at the end speak for all of them.
TEST_F(Sprites, CorruptFilesAreReportedAndDrawNothing) {
    const std::string png = quarters().encodePng();
    for (const auto& [name, bytes] :
         {std::pair{"cut.png", png.substr(0, png.size() / 2)}, {"empty.png", ""}, {"junk.jpg", "\xFF\xD8\xFFjunk"}}) {
        writeAsset(name, bytes);
        expectMissing(name);
        EXPECT_EQ(show(Sprite::create(name))->picture(), nullptr);
        show(NineSlice::create(name, {50, 50}));
        EXPECT_THAT(log(), HasSubstr(std::string{"corrupt image: "} + name));
    }
    writeAsset("cut.plist", "<plist><dict><key>frames");
    expectMissing("cut.plist");
    EXPECT_FALSE(Pictures::get().loadAtlas("cut.plist"));
    EXPECT_THAT(around(), Each(black));
}

// On a page of 4096 a side, 600-pixel tiles fit six by six, 36 in all, so 45 are too many. First
// they pass through a single sprite, one at a time, and room must come from those no longer shown.
// Then all stay on screen, nothing can be dropped, and a second page is needed.
TEST_F(Sprites, AFullPageDropsWhatIsNotShownAndThenSpills) {
    constexpr int morePicturesThanAPageHolds = 45;
    const std::string tile = Image{600, 600, blue}.encodePng();
    auto* kept = show(Sprite::create("quarters.png"));
    auto* passing = show(Sprite::create(), {.z = -1});
    for (int i = 0; i < morePicturesThanAPageHolds; ++i) {
        writeAsset(std::to_string(i), tile);
        passing->setPicture(std::to_string(i));
        step();
    }
    EXPECT_THAT(around(), ElementsAre(red, green, blue, yellow));
    // The last tile still shares the page of the picture that was on screen throughout, so no
    // second page was opened.
    EXPECT_EQ(passing->picture()->texture, kept->picture()->texture);

    for (int i = 0; i < morePicturesThanAPageHolds; ++i) show(Sprite::create(std::to_string(i)));
    EXPECT_THAT(around(), Each(blue));
    EXPECT_GT(Renderer::get().drawCalls(), 1);
}

TEST_F(Sprites, APictureThatSpillsOntoASparePageTakesThePageAlongWhenItGoes) {
    constexpr int morePicturesThanAPageHolds = 45;
    const std::string tile = Image{600, 600, blue}.encodePng();
    const Texture* mainPage = show(Sprite::create("quarters.png"))->picture()->texture.get();
    Sprite* spilt = nullptr;
    for (int i = 0; i < morePicturesThanAPageHolds && !spilt; ++i) {
        writeAsset(std::to_string(i), tile);
        auto* sprite = show(Sprite::create(std::to_string(i)));
        if (sprite->picture()->texture != mainPage) spilt = sprite;
        step();
    }
    ASSERT_NE(spilt, nullptr);
    // Only a weak reference is held, so the test itself doesn't keep the page alive. The loop
    // stopped at the first picture off the main page, which leaves that picture as the only one
    // there.
    const Weak<Texture> sparePage{spilt->picture()->texture.get()};

    spilt->removeFromParent();
    step();
    EXPECT_FALSE(sparePage);
}

// A green cross one pixel wide splits the image into 10 + 1 + 10 each way. At 160 by 100 the
// corners stay 10 by 10 and the single blue pixel in the middle grows to 140 by 80.
TEST_F(Sprites, ANineSliceStretchesItsMiddleAndKeepsItsCorners) {
    Image frame{21, 21, red};
    paint(frame, {10, 0, 1, 21}, green);
    paint(frame, {0, 10, 21, 1}, green);
    paint(frame, {10, 10, 1, 1}, blue);
    paint(frame, {0, 0, 10, 10}, yellow);
    writeImage("frame.png", frame);
    auto* panel = show(NineSlice::create("frame.png", {160, 100}));

    EXPECT_EQ(ink(), (Rect{{20, 50}, {160, 100}}));
    EXPECT_EQ(pixel({25, 145}), yellow);
    EXPECT_EQ(count(yellow), 10 * 10);
    EXPECT_EQ(count(red), 3 * 10 * 10);
    EXPECT_EQ(count(blue), 140 * 80);

    // Two corners of 10 no longer fit side by side in 10, so they have to give way for the panel
    // to keep the size asked for.
    panel->setContentSize({10, 10});
    EXPECT_EQ(ink(), (Rect{{95, 95}, {10, 10}}));
}

TEST_F(Sprites, AnyWindowIsLetterboxedAndPointsLandWhereTheyLook) {
    Window::get().fitDesignHeight(200, 200, 200);
    // The layer reaches far beyond the scene on all sides, so it would paint over the bars if
    // drawing were not clipped to the square.
    show(ColourLayer::create(white, Size{1000, 1000}), {.at = {-400, -400}});
    show(Sprite::create("quarters.png"));
    for (const Size size : {Size{600, 300}, Size{50, 400}}) {
        Window::get().resize(size);
        const float side = std::min(size.width, size.height);
        EXPECT_EQ(count(black), size.width * size.height - side * side);
        EXPECT_THAT(around(), ElementsAre(red, green, blue, yellow));
        // Window points count y down, so the square's first corner is the scene's top left. In 600
        // by 300 that is (300 - 150, 150 - 150) = (150, 0), which maps to (0, 200).
        EXPECT_LT(glm::distance(Window::get().toWorld(size.centre() - side / 2), Vec2{0, 200}), 0.01);
    }
    show(Label::create("小", {.outline = 1}));
    Window::get().resize({1, 1});
    EXPECT_EQ(screenshot().size(), Size(1, 1));
}

// The capture takes the scene's lower left 60 by 40, of which the picture fills the left 40. Shown
// again in the middle it starts at x = 70, which puts the quarters around (90, 100). The original
// is removed first, so the colours can come only from the capture.
TEST_F(Sprites, ACaptureIsUprightAndCanBeShownAndSaved) {
    auto* original = show(Sprite::create("quarters.png"), {.at = {20, 20}});
    const RenderTexture capture{*scene(), {60, 40}};
    original->removeFromParent();
    show(Sprite::create(capture.makePicture()));
    EXPECT_THAT(around({90, 100}), ElementsAre(red, green, blue, yellow));

    const std::string path = Files::get().writablePath() + "shot.png";
    ASSERT_TRUE(capture.savePng(path));
    const Image saved = Image::load(path).value();
    EXPECT_EQ(saved.at(0, 0), red);
    EXPECT_EQ(saved.at(59, 0).a, 0);
    EXPECT_FALSE(capture.savePng("/etc/shot.png"));
}

TEST_F(Sprites, AShaderGetsItsUniformsAndIsMadeAgainAfterTheRendererIs) {
    auto* sprite = show(Sprite::create("quarters.png"));
    // The uniform is set each time because a newly made shader doesn't know the value given to the
    // last one. The time is not set here and has to come from the engine.
    const auto giveShader = [sprite] {
        sprite->setShader(Shader::create(
            "uniform float u_time, level; void main() { gl_FragColor = vec4(level, u_time / 10.0, 0.0, 1.0); }"));
        sprite->shader()->setUniform("level", 0.2F);
    };
    giveShader();
    advance(4, 1);
    // 0.2 * 255 = 51 from the uniform, and 4 seconds / 10 * 255 = 102 from the time.
    EXPECT_THAT(around(), Each(IsAbout(Colour{51, 102, 0})));

    Renderer::get().recreate();
    EXPECT_THAT(around(), ElementsAre(red, green, blue, yellow));

    // Connected only now, so the first recreation shows the sprite falling back to its plain
    // picture and the second shows the handler restoring the effect.
    Notifications::get().named("event_renderer_recreated").connect(giveShader);
    Renderer::get().recreate();
    EXPECT_THAT(around(), Each(IsAbout(Colour{51, 102, 0})));

    EXPECT_EQ(Shader::create("not a shader"), nullptr);
}

}  // namespace
}  // namespace engine
