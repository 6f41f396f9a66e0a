/*
 * Fills a pose by working backwards from each pixel: undo the turn, then the ripple of the body,
 * then the motion of a limb, and read the limb's resting picture at the point reached. The
 * constructor draws those pictures, and pose changes nothing in the puppet. Limbs point into the
 * rig's parts, so that vector must not change while the puppet lives.
 */
#include "fish/Puppet.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/packing.hpp>

#include <algorithm>

namespace bake {

namespace {

/// Limbs are drawn finer than the poses, so that they stay crisp when bent.
constexpr float oversampling = 2;

float oscillation(float turns) {
    return std::sin(turns * glm::two_pi<float>());
}

glm::vec2 turned(glm::vec2 point, float angle) {
    const float cos = std::cos(angle), sin = std::sin(angle);
    return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

glm::vec4 sample(const Image& image, glm::vec2 at) {
    // Pixel centres lie at halves: (0.5, 0.5) yields the first pixel alone, (1, 0.5) an even blend
    // of the first two in the row.
    const glm::vec2 corner = glm::floor(at - 0.5f);
    const glm::vec2 blend = at - 0.5f - corner;
    const auto texel = [&](int right, int down) {
        const int x = int(corner.x) + right, y = int(corner.y) + down;
        const bool inside = x >= 0 && y >= 0 && x < image.width() && y < image.height();
        return glm::unpackUnorm4x8(inside ? image.pixel(x, y) : 0);
    };
    return glm::mix(glm::mix(texel(0, 0), texel(1, 0), blend.x), glm::mix(texel(0, 1), texel(1, 1), blend.x), blend.y);
}

}  // namespace

Puppet::Puppet(const Rig& rig, float pixelsPerUnit) : rig_{rig}, pixelsPerUnit_{pixelsPerUnit} {
    for (const Rig::Part& part : rig.parts) {
        // A mirror image follows the part that it reflects.
        limbs_.push_back(part.mirrored ? limbs_.back() : cutOut(part));
        // A copied limb still points to the part it reflects; without this, colourOf would miss
        // the mirroring and the shifted phase.
        limbs_.back().part = &part;
    }
}

Image Puppet::pose(float time, float turn) const {
    Image image = rig_.stage(pixelsPerUnit_);
    if (turn != 0) {
        const int side = std::max(image.width(), image.height());
        image = Image{side, side};
    }
    const glm::vec2 origin = glm::vec2{image.width() - 1, image.height() - 1} / 2.f;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const glm::vec2 point = beforeWave(turned((glm::vec2{x, y} - origin) / pixelsPerUnit_, -turn), time);
            glm::vec4 colour{};
            // From front to back, each limb fills only the share still uncovered, and the search
            // ends at full cover. The sum relies on colours multiplied by their alpha.
            for (auto limb = limbs_.rbegin(); limb != limbs_.rend() && colour.a < 1; ++limb)
                colour += colourOf(*limb, point, time) * (1 - colour.a);
            image.setPixel(x, y, glm::packUnorm4x8(colour));
        }
    }
    return image;
}

Puppet::Limb Puppet::cutOut(const Rig::Part& part) const {
    const float density = pixelsPerUnit_ * oversampling;
    const Image whole = rig_.render(part, density);
    const Rect bounds = whole.visibleBounds();
    const glm::vec2 low = glm::vec2{bounds.x - whole.width() / 2, bounds.y - whole.height() / 2} / density;
    const glm::vec2 high = low + glm::vec2{bounds.width, bounds.height} / density;
    // Measured to the far corner of the box: sides 3 and 4 away from the hinge give 5.
    const float reach = glm::length(glm::max(glm::abs(low - part.hinge), glm::abs(high - part.hinge)));
    // An arc is reach times angle, so a swing of 0.5 at a reach of 40 allows 20 units. The extra
    // pixel leaves room for the blend at the rim.
    const float travel = reach * (std::abs(part.motion.swing) + glm::length(part.motion.stretch));
    return {&part, whole.cropped(bounds), low, high, reach, travel + 1 / density};
}

glm::vec2 Puppet::beforeWave(glm::vec2 point, float time) const {
    const auto spineAt = [&](float y) {
        const float towardsTail = std::clamp(y / rig_.size.y + 0.5f, 0.f, 1.f);
        // Squaring keeps the front calm: with sways of 2 at the head and 10 at the tail, the
        // middle gets 4, not 6.
        const float sway = glm::mix(rig_.wave.headSway, rig_.wave.tailSway, towardsTail * towardsTail);
        return sway * oscillation(time - y / rig_.wave.length);
    };
    // The body's cross-sections stay square to the spine, or it would look sheared and not bent.
    const float spine = spineAt(point.y);
    const float slope = spineAt(point.y + 1) - spine;
    // A slope of 0.75 and a distance of 10 give 8 across and a shift of 4.8 along.
    const float aside = (point.x - spine) / std::sqrt(1 + slope * slope);
    return {aside, point.y + aside * slope / std::sqrt(1 + slope * slope)};
}

glm::vec4 Puppet::colourOf(const Limb& limb, glm::vec2 point, float time) const {
    const Rig::Part& part = *limb.part;
    if (part.mirrored) point.x = -point.x;
    const glm::vec2 outside = glm::max(limb.low - point, point - limb.high);
    if (std::max(outside.x, outside.y) > limb.travel) return {};

    const Rig::Motion& motion = part.motion;
    const glm::vec2 arm = point - part.hinge;
    // Without lag the limb moves as one piece; with lag the beat grows from 0 at the hinge to full
    // at the tip.
    const float towardsTip = motion.lag == 0 ? 1 : std::min(glm::length(arm) / limb.reach, 1.f);
    const float beat = towardsTip * oscillation(time * float(motion.beats) + motion.phase - motion.lag * towardsTip);
    const glm::vec2 atRest = part.hinge + turned(arm, -motion.swing * beat) / (1.f + motion.stretch * beat);
    // A fade of 0.5 runs from full opacity at beat 1 to half at beat -1.
    const float opacity = 1 - motion.fade * (1 - beat) / 2;
    return sample(limb.picture, (atRest - limb.low) * pixelsPerUnit_ * oversampling) * opacity;
}

}  // namespace bake
