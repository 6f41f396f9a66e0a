/*
 * Packs random rectangles into a page until one is refused, checking each slot against the page
 * and all earlier slots, then returns them all and asks for the page again.
 */
#include "engine/render/Shelves.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace engine;

TEST(Shelves, SlotsNeverOverlapFillMostOfThePageAndAllComeBack) {
    constexpr int side = 4096;
    Shelves shelves{side, side};
    std::minstd_rand random;
    std::uniform_int_distribution length{10, 300};

    std::vector<PixelRect> slots;
    double area = 0;
    while (const auto slot = shelves.take(length(random), length(random))) {
        ASSERT_TRUE(slot->x >= 0 && slot->y >= 0 && slot->right() <= side && slot->bottom() <= side);
        for (const PixelRect& other : slots) {
            ASSERT_TRUE(slot->x >= other.right() || other.x >= slot->right() || slot->y >= other.bottom() ||
                        other.y >= slot->bottom());
        }
        slots.push_back(*slot);
        area += slot->width * slot->height;
    }
    EXPECT_GT(area / side / side, 0.7);

    for (const PixelRect& slot : slots) shelves.giveBack(slot);
    // Two halves of 2048 by 4096 need the whole page, so space left split after the returns would
    // fail here.
    EXPECT_TRUE(shelves.take(side / 2, side));
    EXPECT_TRUE(shelves.take(side / 2, side));
    EXPECT_FALSE(shelves.take(1, 1));
}
