/*
 * Packs small drawn blocks into a page and checks that each can be cut out and put back unchanged,
 * with clear pixels around it, and that the written offset is right.
 */
#include "image/Atlas.h"

#include <gmock/gmock.h>

#include "core/Error.h"
#include "svg/Svg.h"

namespace bake {
namespace {

/// A 64 x 64 picture with one opaque block, whose colour tells it from the others.
Image block(const Rect& area) {
    return renderSvg(fmt::format(
        R"svg(<svg width="64" height="64"><rect x="{}" y="{}" width="{}" height="{}" fill="rgb({},{},9)"/></svg>)svg",
        area.x, area.y, area.width, area.height, area.width, area.height));
}

TEST(Atlas, EveryPictureComesBackWholeWithClearPixelsAround) {
    // Starts with a wholly clear picture and ends with a duplicate, the two cases where there is
    // nothing to cut out or nothing new to place.
    std::vector<Image> pictures{Image{64, 64}};
    // Each block stays within 64 pixels: x + width is at most 6 + 50, y + height at most 4 + 55.
    for (int n = 0; n < 40; ++n) pictures.push_back(block({n % 7, n % 5, 1 + n * 13 % 50, 1 + n * 29 % 55}));
    pictures.push_back(pictures[9]);

    const Page page = packPage(pictures);
    for (size_t index = 0; index < pictures.size(); ++index) {
        const auto& [area, cut] = page.places[index];
        Image restored{64, 64};
        restored.paste(page.image.cropped(area), cut.x, cut.y);
        EXPECT_TRUE(restored == pictures[index]) << index;

        Image margin = page.image.cropped({area.x - 1, area.y - 1, area.width + 2, area.height + 2});
        // Blanks the picture itself, so that only the frame of one pixel around it is compared.
        margin.paste(Image{area.width, area.height}, 1, 1);
        EXPECT_TRUE(margin == Image(margin.width(), margin.height())) << index;
    }
}

TEST(Atlas, AnOffsetLeadsFromThePicturesCentreWithYUp) {
    const Files files = packAtlas("fish/a.plist", {{"corner.png", block({0, 0, 10, 5})}});
    // The block's centre is (5, 2.5) and the picture's (32, 32): 5 - 32 = -27, and with y up 32 -
    // 2.5 = 29.5.
    EXPECT_THAT(files[0].bytes, testing::HasSubstr("{-27,29.5}"));
    EXPECT_EQ(files[1].path, "fish/a.png");
}

}  // namespace
}  // namespace bake
