// The fish table, the swimming loops and the collision shapes must agree, because the game finds each from the others.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <cstdio>

#include "fish/Outline.h"
#include "fish/Puppet.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::filesystem::path assets = REEFRUN_ASSETS;
constexpr int firstModel = 1000;
// The ids run without a gap from 1000 to 1024.
constexpr int modelCount = 25;

pugi::xml_document plist(const std::string& name) {
    return bake::parseXml(bake::readFile(assets / "animation" / name));
}

/// The value of the first key of that name, at any depth.
pugi::xml_node valueOf(pugi::xml_node parent, const std::string& key) {
    // A plist puts the value right after its key. Of several matches the first in the document
    // counts, and without a match the node is null, which tests as false and reads as empty text.
    return parent.select_node(fmt::format(".//key[. = '{}']", key).c_str()).node().next_sibling();
}

glm::vec2 pairIn(pugi::xml_node value) {
    glm::vec2 pair{};
    // A text of another form fails the test but does not stop it, and the numbers that were not
    // read stay 0.
    EXPECT_EQ(std::sscanf(value.child_value(), "{%f,%f}", &pair.x, &pair.y), 2);
    return pair;
}

/// The game counts an atlas's frames and then asks for them by number.
void expectUnbrokenLoop(const std::string& name, const std::string& framePattern) {
    const auto atlas = plist(name);
    const auto frames = valueOf(atlas, "frames").select_nodes("dict");
    EXPECT_GE(frames.size(), 8u);
    // Numbers start at 1 and must reach the count of frames. If eight frames were numbered 1 to 7
    // and 9, number 8 would be missed.
    for (size_t number = 1; number <= frames.size(); ++number) {
        const auto frame = valueOf(atlas, fmt::format(fmt::runtime(framePattern), number));
        ASSERT_TRUE(frame) << name << " lacks frame " << number;
        // Looked up from the top of the atlas, sourceSize is the first one in it, so the frames
        // are all held to the same size.
        EXPECT_EQ(pairIn(valueOf(frame, "sourceSize")), pairIn(valueOf(atlas, "sourceSize")));
    }
}

void expectConvexWithin(pugi::xml_node polygon, glm::vec2 frameSize) {
    std::vector<glm::vec2> corners;
    for (const auto corner : polygon) corners.push_back(pairIn(corner));
    EXPECT_THAT(corners.size(), testing::AllOf(testing::Ge(3u), testing::Le(8u)));
    for (size_t index = 0; index < corners.size(); ++index) {
        const glm::vec2 corner = corners[index];
        const glm::vec2 next = corners[(index + 1) % corners.size()] - corner;
        const glm::vec2 afterNext = corners[(index + 2) % corners.size()] - corner;
        // This cross product is positive where the outline turns anticlockwise, with y pointing
        // up. Corners (0,0), (1,0) and (1,1) give 1 against 0 and pass. Three corners on one line
        // give equal products and fail, as does a clockwise order.
        EXPECT_GT(next.x * afterNext.y, next.y * afterNext.x);
        // Corners are measured from the middle of the frame, so half its size is the limit on
        // either side.
        EXPECT_LE(std::abs(corner.x), frameSize.x / 2);
        EXPECT_LE(std::abs(corner.y), frameSize.y / 2);
    }
}

bake::Rig rigOf(const std::string& parts) {
    // The box of 100 units is drawn on 50 pixels, so a unit is half a pixel, and its origin is the
    // centre of the picture.
    const auto svg = R"(<svg width="50" height="50" viewBox="-50 -50 100 100" data-frames="4">)" + parts + "</svg>";
    return bake::Rig::read(bake::parseXml(svg).document_element(), {});
}

TEST(Fish, EveryModelInTheTableHasItsLoopAndItsPortrait) {
    rapidjson::Document table;
    table.Parse(bake::readFile(assets / "configs/datas/CFishModel.txt").c_str());
    ASSERT_TRUE(table.IsArray());
    ASSERT_EQ(int(table.Size()), modelCount);

    int model = firstModel;
    for (const auto& fish : table.GetArray()) {
        // The rows must be in the order of their ids, since the expected id goes up by one with
        // each row.
        EXPECT_EQ(fish["id"].GetInt(), model++);
        const int picture = fish["reslId"].GetInt();
        // The doubled braces come out of this call as single ones. For picture 1003 the pattern
        // becomes fish_1003_{:02}.png, into which the frame number is put later.
        expectUnbrokenLoop(fmt::format("fish_{}.plist", picture), fmt::format("fish_{}_{{:02}}.png", picture));
        EXPECT_TRUE(exists(assets / fmt::format("image/fish_encyclopedia_fish_{}.png", picture))) << picture;
    }
    expectUnbrokenLoop("vs.plist", "vs{}.png");
}

TEST(Fish, EveryModelCanBeHitWithinItsPicture) {
    const auto shapes = plist("fishshapedef.plist");
    for (int model = firstModel; model < firstModel + modelCount; ++model) {
        SCOPED_TRACE(model);
        const auto body = valueOf(shapes, fmt::format("fish_{}_01", model));
        EXPECT_EQ(valueOf(body, "filter_categoryBits").text().as_int(), 2);
        EXPECT_EQ(valueOf(body, "filter_maskBits").text().as_int(), 28);
        EXPECT_TRUE(valueOf(body, "polygons").first_child());

        // The limit comes from the model's own atlas, so a shape that has outgrown its picture is
        // noticed.
        const glm::vec2 frameSize = pairIn(valueOf(plist(fmt::format("fish_{}.plist", model)), "sourceSize"));
        for (const auto polygon : valueOf(body, "polygons")) expectConvexWithin(polygon, frameSize);
    }
}

TEST(FishRig, AnOutlineIsInPixelsWithTheHeadUp) {
    const auto outline =
        bake::traceOutline(rigOf(R"(<rect x="20" y="-40" width="20" height="20" data-solid="1" data-pair="0"/>)"));
    ASSERT_EQ(outline.size(), 2u);
    // The square from 20 to 40 across and -40 to -20 down becomes 10 to 20 pixels on both axes
    // once y points up. Corners lie on the outermost pixels, so a side of ten pixels runs from 10
    // to 19, or from 11 to 20. The pair is its mirror image about the vertical axis.
    EXPECT_EQ(outline[0], (bake::Polygon{{10, 11}, {19, 11}, {19, 20}, {10, 20}}));
    EXPECT_EQ(outline[1], (bake::Polygon{{-20, 11}, {-11, 11}, {-11, 20}, {-20, 20}}));

    // The circle is not marked solid, so it adds no outline, and a fish without one is an error.
    EXPECT_THAT([] { bake::traceOutline(rigOf(R"(<circle r="20"/>)")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("could never be hit")));
}

TEST(FishRig, AFinSwingsAboutItsHinge) {
    const auto rig = rigOf(R"svg(<rect x="-4" width="8" height="30" transform="translate(20 0)" data-swing="90"/>)svg");
    const bake::Puppet puppet{rig, 1};
    const auto covers = [&](float time, int x, int y) {
        const bake::Image pose = puppet.pose(time);
        return pose.alpha(pose.width() / 2 + x, pose.height() / 2 + y) == 255;
    };
    // The fin hangs from its hinge at (20, 0) down to y 30. A quarter through the loop it has
    // swung 90 degrees and reaches left to x -10, which covers (-5, 0). At three quarters it
    // points the other way, to x 50, and covers (45, 0).
    EXPECT_TRUE(covers(0, 20, 25));
    EXPECT_FALSE(covers(0.25f, 20, 25));
    EXPECT_TRUE(covers(0.25f, -5, 0));
    EXPECT_TRUE(covers(0.75f, 45, 0));
}

}  // namespace
