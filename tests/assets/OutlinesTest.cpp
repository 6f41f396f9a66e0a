// The frames of the baked atlases through the outlines that the game draws them with, which the rasteriser pays for by
// the triangle.
#include <gmock/gmock.h>

#include "core/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/Outline.h"

namespace {

using namespace engine;

const std::filesystem::path assets = REEFRUN_ASSETS;

TEST(Outlines, EveryFrameOfTheAtlasesIsDrawnThroughAtMostEightQuads) {
    int frames = 0;
    for (const auto& file : std::filesystem::directory_iterator{assets / "animation"}) {
        if (file.path().extension() != ".plist") continue;
        const auto atlas = Plist::parse(bake::readFile(file.path()));
        ASSERT_TRUE(atlas) << file.path();
        // The directory also has plists that are no atlases, such as the collision shapes, and
        // these have no frames.
        if (!atlas->has("frames")) continue;
        // The atlas names its picture relative to its own directory.
        const auto sheet =
            Image::decode(bake::readFile(file.path().parent_path() / (*atlas)["metadata"]["textureFileName"].text()));
        ASSERT_TRUE(sheet) << file.path();
        for (const Plist& frame : (*atlas)["frames"].items()) {
            const Rect rect = frame["frame"].rect();
            // The picture is cut in whole pixels, so the parts after the decimal point are
            // dropped.
            const PixelRect area{static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                                 static_cast<int>(rect.size.width), static_cast<int>(rect.size.height)};
            EXPECT_LE(outlineOf(sheet->cropped(area)).size(), 8U) << frame.key();
            ++frames;
        }
    }
    // A wrong directory or a changed format could leave the loop with little or nothing to check,
    // and this count would show it.
    EXPECT_GT(frames, 200);
}

}  // namespace
