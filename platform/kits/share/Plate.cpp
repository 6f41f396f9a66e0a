#include "kits/share/Plate.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/render/Pictures.h"
#include "engine/scene/Sprite.h"

namespace kits {
namespace {

using namespace engine;

/// Drawn at twice its size, the rim stays sharp in a large window.
constexpr float sharpness = 2;

constexpr auto drawing = R"svg(<svg width="{0}" height="{1}">
<linearGradient id="shade" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{1}">
<stop offset="0" stop-color="{5}"/><stop offset="1" stop-color="{6}"/></linearGradient>
<rect x="2" y="2" width="{2}" height="{3}" rx="{4}" fill="url(#shade)" stroke="{7}" stroke-width="4"/></svg>)svg";

std::string hex(Colour colour) {
    return fmt::format("#{:02x}{:02x}{:02x}", colour.r, colour.g, colour.b);
}

}  // namespace

Node* plate(Size size, const PlateStyle& style) {
    const float width = std::round(size.width * sharpness);
    const float height = std::round(size.height * sharpness);
    const std::string svg = fmt::format(drawing, width, height, width - 4, height - 4, style.radius * sharpness,
                                        hex(style.top), hex(style.bottom), hex(style.rim));
    auto* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(Anchor::centre);
    node->add(Sprite::create(Pictures::get().decode(svg)), {.at = size.centre(), .scale = 1 / sharpness});
    return node;
}

}  // namespace kits
