/*
 * Draws a picture as a grid of three by three parts. Each direction is cut separately, once in the
 * picture and once in the node, and matching cells are paired. The outer cuts keep their length
 * while the middle takes up the rest.
 */
#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Where the three slices of one direction begin and end.
struct Cuts {
    std::array<float, 4> inPicture;
    std::array<float, 4> inNode;
};

Cuts cut(float pictureLength, float stretchStart, float stretchEnd, float nodeLength) {
    // Cutting near the centres of the outermost stretched pixels keeps their neighbours from being smeared inwards.
    constexpr float inset = 0.499F;
    // For a picture 21 long whose pixel from 10 to 11 stretches, the cuts fall at 10.499 and
    // 10.501. In a node 100 long they fall at 10.499 and 89.501.
    const float first = std::clamp(stretchStart + inset, 0.F, pictureLength);
    // Never before the first cut, even if the stretching part is narrower than both insets.
    const float second = std::clamp(stretchEnd - inset, first, pictureLength);
    const float last = pictureLength - second;
    // A node shorter than both ends together shrinks them alike, and the middle vanishes.
    const float squeeze = std::min(1.F, nodeLength / (first + last));
    return {{0, first, second, pictureLength}, {0, first * squeeze, nodeLength - last * squeeze, nodeLength}};
}

Rect cell(const std::array<float, 4>& across, const std::array<float, 4>& up, int column, int row) {
    return {{across[column], up[row]}, {across[column + 1] - across[column], up[row + 1] - up[row]}};
}

}  // namespace

NineSlice* NineSlice::create(std::string_view file, Size size, Stretch stretch) {
    return make<NineSlice>(Pictures::get().load(file), size, stretch);
}

NineSlice::NineSlice(Picture* picture, Size size, Stretch stretch) : picture_(picture) {
    const Size whole = picture ? picture->size : Size{};
    // Rounding down puts the stretching part on one whole pixel: from 10 to 11 in a picture 20 or
    // 21 wide.
    stretchArea_ = stretch == Stretch::middleThird
                       ? Rect{whole.at({1.F / 3, 1.F / 3}), whole * (1.F / 3)}
                       : Rect{{std::floor(whole.width / 2), std::floor(whole.height / 2)}, {1, 1}};
    Node::setAnchorPoint(Anchor::centre);
    Node::setContentSize(size == Size{} ? whole : size);
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    if (!picture_ || Rect{{}, contentSize()}.isEmpty()) return;
    const Size whole = picture_->size;
    const Cuts across = cut(whole.width, stretchArea_.left(), stretchArea_.right(), width());
    // The stretch area counts from the top, the cuts from the bottom. In a picture 30 high, an
    // area from 5 to 15 runs from 15 to 25 here.
    const Cuts up =
        cut(whole.height, whole.height - stretchArea_.top(), whole.height - stretchArea_.bottom(), height());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            renderer.drawPart(*picture_, cell(across.inPicture, up.inPicture, column, row),
                              cell(across.inNode, up.inNode, column, row), toWorld, tint());
        }
    }
}

}  // namespace engine
