/*
 * Paints a rounded rectangle pixel by pixel, uploads it and returns a node that shows it through a
 * nine-slice. The picture has the plate's full height but only the width that its rounded ends
 * need, and the slice stretches it to the width asked for. Painting is done in enlarged pixels,
 * and the slice is scaled back down to match.
 */
#include "kits/share/Plate.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/render/Renderer.h"
#include "engine/scene/NineSlice.h"

namespace kits {
namespace {

using namespace engine;

/// Drawn at twice its size, the rim stays sharp in a large window.
constexpr float sharpness = 2;
constexpr float rimPixels = 4;

Colour mix(Colour from, Colour to, float amount) {
    const auto between = [t = std::clamp(amount, 0.F, 1.F)](float a, float b) {
        return static_cast<int>(std::lerp(a, b, t));
    };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

/// The two rounded ends, with just enough between them to stretch.
Image paint(int height, const PlateStyle& style) {
    const float radius = style.radius * sharpness;
    // A radius of 18 becomes 36 pixels and a width of 77, which is odd, so one column is the exact
    // middle.
    Image image{2 * static_cast<int>(radius) + 5, height};
    const Vec2 middle = image.size().centre();
    for (int y = 0; y < image.height(); ++y) {
        const Colour shade = mix(style.top, style.bottom, static_cast<float>(y) / static_cast<float>(height));
        for (int x = 0; x < image.width(); ++x) {
            // Measured from the centre of the nearest corner's circle. An axis that falls short of
            // it is negative and counts as 0 below, which keeps the sides straight.
            const Vec2 intoCorner = glm::abs(Vec2{x, y} + 0.5F - middle) - (middle - radius);
            const float depth = radius - glm::length(glm::max(intoCorner, 0.F));
            // Depth is the distance inside the outline: from 0 to 1 the rim fades in, which
            // smooths the edge, up to 4 it is pure rim, and from 4 to 5 it blends into the shade.
            image.at(x, y) = mix(style.rim.withAlpha(0), mix(style.rim, shade, depth - rimPixels), depth);
        }
    }
    return image;
}

}  // namespace

Node* plate(Size size, const PlateStyle& style) {
    const Size pixels = size * sharpness;
    Picture* picture = Renderer::get().upload(paint(static_cast<int>(pixels.height), style));

    auto* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(Anchor::centre);
    node->add(make<NineSlice>(picture, pixels, Stretch::middlePixel), {.at = size.centre(), .scale = 1 / sharpness});
    return node;
}

}  // namespace kits
