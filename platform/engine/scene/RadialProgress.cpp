/*
 * Draws the swept sector of a picture as at most two polygons, one for each half of the face.
 * `draw` turns the percentage into a hand angle, and `CutRect` trims each half along the hand.
 */
#include "engine/scene/RadialProgress.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// What is left of a rectangle on one side of a line.
class CutRect {
public:
    // Walks the edges and keeps corners with a depth of zero or more. An edge that changes sides
    // adds its crossing: from depth 3 to -1 it lies 3 / 4 of the way along. Four corners and at
    // most one crossing per edge fit the eight places.
    CutRect(const Rect& rect, Vec2 onLine, Vec2 towardsKept) {
        const auto corners = rect.corners();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2& from = corners[i];
            const Vec2& to = corners[(i + 1) % corners.size()];
            const float fromDepth = glm::dot(from - onLine, towardsKept), toDepth = glm::dot(to - onLine, towardsKept);
            if (fromDepth >= 0) corners_[count_++] = from;
            if (fromDepth * toDepth < 0) corners_[count_++] = from + (to - from) * (fromDepth / (fromDepth - toDepth));
        }
    }

    std::span<const Vec2> corners() const { return {corners_.data(), count_}; }

private:
    std::array<Vec2, 8> corners_;
    std::size_t count_ = 0;
};

}  // namespace

RadialProgress* RadialProgress::create(std::string_view file) {
    return make<RadialProgress>(Pictures::get().load(file));
}

RadialProgress::RadialProgress(Picture* picture) : picture_(picture) {
    Node::setAnchorPoint(Anchor::centre);
    Node::setContentSize(picture ? picture->size : Size{});
}

void RadialProgress::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.F, 100.F);
}

/// Each half of the face is convex, and the hand cuts it along one straight line.
void RadialProgress::draw(Renderer& renderer, const Transform& toWorld) {
    if (!picture_) return;
    const Vec2 middle = picture_->size.centre();
    const float clockwise = reversed_ ? -1 : 1;
    for (const float halfStart : {0.F, 180.F}) {
        // At 75 the hand is at 270 degrees: the first half stops at 180 and is whole, the second
        // is cut at 270. At 30 it is at 108, and the second half is never reached.
        const float hand = std::min(percentage_ * 3.6F, halfStart + 180);
        if (hand <= halfStart) return;
        const bool isRightHalf = (halfStart == 0) != reversed_;
        const Rect half{{isRightHalf ? middle.x : 0, 0}, {middle.x, picture_->size.height}};
        // At 90 degrees clockwise the hand points right, and its left side, upwards, is kept.
        // Reversed, the sign flips both the angle and the side.
        const CutRect swept{half.intersection(picture_->content), middle,
                            clockwise * turnedLeft(direction(90 - clockwise * hand))};
        renderer.drawPolygon(*picture_, swept.corners(), toWorld, tint());
    }
}

}  // namespace engine
