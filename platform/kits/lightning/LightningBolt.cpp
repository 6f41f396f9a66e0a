#include "kits/lightning/LightningBolt.h"

#include <algorithm>
#include <random>

#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"

namespace kits {

using namespace engine;

namespace {

constexpr float longestSegment = 16;
/// How far the middle of a segment strays, as a share of its length.
constexpr float jaggedness = 0.17F;
constexpr float forkChance = 0.22F;
constexpr float strikesPerSecond = 16;
/// The streak of a segment is this much longer than the segment, so that the bends show no cracks.
constexpr float overlap = 2.8F;
constexpr float sparkSize = 90;
constexpr int glowSide = 33;

struct Pass {
    float width;
    Colour colour;
};
constexpr std::array<Pass, 3> passes{{{40, {40, 90, 255, 150}}, {15, {110, 210, 255}}, {8, {255, 255, 255}}}};

float randomBetween(float low, float high) {
    static std::minstd_rand generator;
    return std::uniform_real_distribution<float>{low, high}(generator);
}

/// A soft round spot, which is stretched into streaks.
Picture* sharedGlow() {
    static Weak<Picture> glow;
    if (glow) return glow;

    constexpr int radius = glowSide / 2;
    Image image{glowSide, glowSide};
    for (int y = 0; y < glowSide; ++y) {
        for (int x = 0; x < glowSide; ++x) {
            const float nearness = std::max(0.F, 1 - glm::length(Vec2{x - radius, y - radius}) / radius);
            image.at(x, y) = Colour::white.withAlpha(static_cast<int>(255 * nearness * nearness));
        }
    }
    return glow = Renderer::get().upload(image);
}

}  // namespace

LightningBolt::LightningBolt(Vec2 from, Vec2 to) : from_(from), to_(to), glow_(sharedGlow()) {
    strike();
}

void LightningBolt::strike() {
    segments_.clear();
    grow({from_, to_, 1});
}

/// Bends the segment at its middle, sometimes forking there, until the pieces are short.
void LightningBolt::grow(const Segment& segment) {
    const Vec2 span = segment.to - segment.from;
    if (!(glm::length(span) > longestSegment)) {
        if (span != Vec2{}) segments_.push_back(segment);
        return;
    }
    const Vec2 bend = segment.from + span / 2.F + turnedLeft(span) * randomBetween(-jaggedness, jaggedness);
    grow({segment.from, bend, segment.strength});
    grow({bend, segment.to, segment.strength});
    if (segment.strength == 1 && randomBetween(0, 1) < forkChance) {
        grow({bend, bend + span * 0.3F + turnedLeft(span) * randomBetween(-0.35F, 0.35F), 0.5F});
    }
}

void LightningBolt::draw(Renderer& renderer, const Transform& toWorld) {
    for (const Pass& pass : passes) {
        const Colour colour = pass.colour * tint();
        for (const Segment& segment : segments_) {
            const Vec2 span = segment.to - segment.from;
            const Size streak{glm::length(span) * overlap, pass.width * segment.strength};
            renderer.drawPicture(*glow_, {-streak.centre(), streak},
                                 toWorld * Transform::along(glm::normalize(span), segment.from + span / 2.F), colour,
                                 Blend::additive);
        }
        const float spark = sparkSize / 2 + pass.width;
        for (const Vec2& end : {from_, to_}) {
            renderer.drawPicture(*glow_, {end - spark / 2, {spark, spark}}, toWorld, colour, Blend::additive);
        }
    }
}

Action flash(float duration, float brightShare) {
    const auto strike = [](Node& node, float) {
        if (auto* bolt = dynamic_cast<LightningBolt*>(&node)) bolt->strike();
    };
    const int strikes = std::max(1, static_cast<int>(duration * strikesPerSecond));
    const Action once = act::sequence(act::tween(0, strike), act::delay(duration / static_cast<float>(strikes)));
    return act::together(act::repeat(strikes, once), act::sequence(act::fadeIn(0), act::delay(duration * brightShare),
                                                                   act::fadeOut(duration * (1 - brightShare))));
}

}  // namespace kits
