/*
 * Builds a bar at its picture's own height, using the picture's width unless a positive one is
 * given.
 */
#include "lobby/bars/BarParts.h"

namespace lobby {

NineSlice* addBottomBar(Node* page, float width) {
    constexpr std::string_view picture = "bottombg.png";
    const Size natural = pictureSize(picture);
    auto* bar = ui::panel(picture, {width > 0 ? width : natural.width, natural.height});
    // Only a single spot 100 left of the middle stretches, so the ends keep their shape.
    bar->setStretchArea({natural.centre() - Vec2{100, 0}, {1, 1}});
    return page->add(bar, {.at = windowSize().at(Anchor::bottom), .anchor = Anchor::bottom});
}

}  // namespace lobby
