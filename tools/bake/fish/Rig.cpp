/*
 * Reads an SVG into a Rig and draws single parts of it again. Reading turns each top-level element
 * except defs into a document of its own, with its motion taken from its attributes. Both stage
 * and render take their size from stageSize, so at the same scale a part's pixels and the stage's
 * line up around one origin.
 */
#include "fish/Rig.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <array>
#include <sstream>

#include "core/Error.h"

namespace bake {

namespace {

constexpr float stagePerViewBox = 1.25f;
constexpr float usualTilt = -45;

template <size_t count>
std::array<float, count> numbers(const std::string& text, std::string_view what) {
    std::array<float, count> values{};
    std::istringstream stream{text};
    // Reading stops after the last number wanted, so "3 4) rotate(5)" yields 3 and 4. Numbers need
    // white space between them, as a comma makes the next read fail.
    for (float& value : values)
        if (!(stream >> value)) fail("{} needs {} numbers, not \"{}\"", what, count, text);
    return values;
}

glm::vec2 hingeOf(pugi::xml_node element) {
    constexpr std::string_view translate = "translate(";
    const std::string transform = element.attribute("transform").value();
    // A transform that starts with anything else leaves the hinge at the origin.
    if (!transform.starts_with(translate)) return {};
    const auto [x, y] = numbers<2>(transform.substr(translate.size()), "a part's translate()");
    return {x, y};
}

Rig::Motion motionOf(pugi::xml_node element) {
    const auto [across, along] = numbers<2>(element.attribute("data-stretch").as_string("0 0"), "data-stretch");
    return {.swing = glm::radians(element.attribute("data-swing").as_float()),
            .stretch = {across, along},
            .fade = element.attribute("data-fade").as_float(),
            .lag = element.attribute("data-lag").as_float(),
            .beats = element.attribute("data-beats").as_int(1),
            .phase = element.attribute("data-phase").as_float()};
}

std::string isolate(pugi::xml_node element, const Definitions& definitions) {
    pugi::xml_document document;
    auto svg = document.append_child("svg");
    // What the root sets, such as a fill, applies to its children, so it has to come along. The
    // size and viewBox are replaced later, in render.
    for (const auto attribute : element.parent().attributes()) svg.append_copy(attribute);
    svg.append_copy(element);
    return definitions.complete(svg);
}

std::vector<Rig::Part> partsOf(pugi::xml_node root, const Definitions& definitions) {
    std::vector<Rig::Part> parts;
    for (const auto& found : root.select_nodes("*[not(self::defs)]")) {
        const auto element = found.node();
        Rig::Part part{.svg = isolate(element, definitions),
                       .hinge = hingeOf(element),
                       .motion = motionOf(element),
                       .solidPieces = element.attribute("data-solid").as_int()};
        // The original goes in first, directly before its mirror image, because Puppet copies the
        // limb made last.
        parts.push_back(part);
        // Presence decides, not the value: data-pair="0" adds a twin that beats in step.
        if (const auto pair = element.attribute("data-pair")) {
            part.mirrored = true;
            part.motion.phase += pair.as_float();
            parts.push_back(std::move(part));
        }
    }
    return parts;
}

/// Even in both directions, so that the origin lies between pixels and mirrored halves meet without a seam.
glm::ivec2 stageSize(glm::vec2 viewBox, float pixelsPerUnit) {
    // At one pixel per unit, a viewBox of 100 by 60 gives 126 by 76: half of 125 is 62.5, rounded
    // up to 63 and doubled.
    return 2 * glm::ivec2{glm::ceil(viewBox * stagePerViewBox * pixelsPerUnit / 2.f)};
}

}  // namespace

Rig Rig::read(pugi::xml_node root, const Definitions& shared) {
    const auto [left, top, width, height] = numbers<4>(root.attribute("viewBox").value(), "viewBox");
    // "-50 -30 100 60" passes. The height is checked before the scale is divided by it.
    if (height <= 0 || width != -2 * left || height != -2 * top) fail("the viewBox must be centred on the origin");
    const auto [tailSway, headSway, length] = numbers<3>(root.attribute("data-wave").as_string("0 0 1"), "data-wave");

    // A height of 120 on a viewBox 60 high makes the scale 2.
    Rig rig{.size = {width, height},
            .scale = root.attribute("height").as_float() / height,
            .frames = root.attribute("data-frames").as_int(),
            .repeats = root.attribute("data-repeats").as_int(1),
            .tilt = glm::radians(root.attribute("data-tilt").as_float(usualTilt)),
            .wave = {tailSway, headSway, length},
            .parts = partsOf(root, shared.with(root))};
    // A missing height or data-frames reads as 0 and is caught here, before the frame count and
    // the wavelength serve as divisors.
    if (rig.scale <= 0 || rig.frames < 1 || rig.repeats < 1 || length <= 0)
        fail("height, data-frames, data-repeats and the wavelength must be above zero");
    return rig;
}

Image Rig::stage(float pixelsPerUnit) const {
    const glm::ivec2 pixels = stageSize(size, pixelsPerUnit);
    return {pixels.x, pixels.y};
}

Image Rig::render(const Part& part, float pixelsPerUnit) const {
    const glm::ivec2 pixels = stageSize(size, pixelsPerUnit);
    // Worked out from the rounded pixels, so the scale stays exact: 126 pixels at one per unit
    // show 126 units, not 125.
    const glm::vec2 units = glm::vec2{pixels} / pixelsPerUnit;
    const auto document = parseXml(part.svg);
    const auto svg = document.document_element();
    setAttribute(svg, "width", std::to_string(pixels.x));
    setAttribute(svg, "height", std::to_string(pixels.y));
    setAttribute(svg, "viewBox", fmt::format("{} {} {} {}", -units.x / 2, -units.y / 2, units.x, units.y));
    return renderSvg(printXml(svg));
}

}  // namespace bake
