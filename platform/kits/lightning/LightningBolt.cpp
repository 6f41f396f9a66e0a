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
constexpr float sparkSize = 90;
constexpr int glowSide = 33;
constexpr int glowMiddle = glowSide / 2;
/// The bolt's glow is what streaks of the soft spot, each this much longer than its segment, would add up to when
/// laid over each other along the bolt: drawn as one strip, it fills each pixel once.
constexpr float streakLength = 2.8F;
/// Streaks reached that far beyond the ends of a line, as a share of its end segment, fading.
constexpr float endReach = (streakLength - 1) / 2;
/// At a sharp bend the strip's edge would reach far out; there it is cut short.
constexpr float longestMitre = 2;

struct Pass {
    float width;
    Colour colour;
    /// A wide glow hides bends much smaller than itself, so it follows only every `stride`-th point of the line: a
    /// bomb's burst draws tens of thousands of these quads, and each costs the rasteriser more than its pixels.
    std::size_t stride;
};
constexpr std::array<Pass, 3> passes{{{40, {40, 90, 255, 150}, 4}, {15, {110, 210, 255}, 2}, {8, {255, 255, 255}, 1}}};

float randomBetween(float low, float high) {
    static std::minstd_rand generator;
    return std::uniform_real_distribution<float>{low, high}(generator);
}

/// How bright the soft spot is at this distance from its centre, as a share of its radius.
float glowAt(Vec2 offset) {
    const float nearness = std::max(0.F, 1 - glm::length(offset));
    return nearness * nearness;
}

Picture* shared(Weak<Picture>& picture, const std::function<Image()>& make) {
    if (!picture) picture = Renderer::get().upload(make());
    return picture;
}

/// A soft round spot, for the sparks at the ends.
Picture* sharedGlow() {
    static Weak<Picture> glow;
    return shared(glow, [] {
        constexpr auto radius = static_cast<float>(glowMiddle);
        Image image{glowSide, glowSide};
        for (int y = 0; y < glowSide; ++y) {
            for (int x = 0; x < glowSide; ++x) {
                const float brightness = glowAt(Vec2{x - radius, y - radius} / radius);
                image.at(x, y) = Colour::white.withAlpha(static_cast<int>(255 * brightness));
            }
        }
        return image;
    });
}

/// The glow across the bolt, in the middle row of three so that filtering reads it alone.
Picture* sharedCrossing() {
    static Weak<Picture> crossing;
    return shared(crossing, [] {
        constexpr int steps = 64;
        Image image{glowSide, 3, Image::transparent};
        for (int x = 0; x < glowSide; ++x) {
            const float across = (static_cast<float>(x) + 0.5F) / glowSide * 2 - 1;
            float along = 0;
            for (int step = 0; step < steps; ++step) {
                along += glowAt({(static_cast<float>(step) + 0.5F) / steps * 2 - 1, across});
            }
            // Streaks of half-length streakLength / 2 segments, one a segment, over a span of two radii.
            const float brightness = std::min(1.F, along * 2 / steps * streakLength / 2);
            for (int y = 0; y < 3; ++y) image.at(x, y) = Colour::white.withAlpha(static_cast<int>(255 * brightness));
        }
        return image;
    });
}

/// The line goes on from both its ends, narrowing to a point.
void taper(std::vector<Vec2>& points) {
    const Vec2 start = points[0] + (points[0] - points[1]) * endReach;
    points.push_back(points.back() + (points.back() - points[points.size() - 2]) * endReach);
    points.insert(points.begin(), start);
}

/// The strip's half-width at each point of a tapered line, turned to halve the bend there.
std::vector<Vec2> sidesOf(const std::vector<Vec2>& points) {
    const std::size_t lastSegment = points.size() - 2;
    const auto normal = [&points](std::size_t segment) {
        return turnedLeft(glm::normalize(points[segment + 1] - points[segment]));
    };
    std::vector<Vec2> sides(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 after = normal(std::min(i, lastSegment));
        const Vec2 middle = glm::normalize(normal(i == 0 ? 0 : i - 1) + after);
        sides[i] = middle / std::max(glm::dot(middle, after), 1 / longestMitre);
    }
    sides.front() = sides.back() = {};
    return sides;
}

}  // namespace

LightningBolt::LightningBolt(Vec2 from, Vec2 to)
    : from_(from), to_(to), glow_(sharedGlow()), crossing_(sharedCrossing()) {
    strike();
}

void LightningBolt::strike() {
    branches_.assign(1, {{from_}, 1});
    std::vector<Branch> forks;
    grow(branches_.front(), from_, to_, forks);
    for (Branch& fork : forks) {
        const Vec2 from = fork.points.front(), to = fork.points.back();
        fork.points.resize(1);
        std::vector<Branch> none;
        grow(fork, from, to, none);
        branches_.push_back(std::move(fork));
    }
    std::erase_if(branches_, [](const Branch& branch) { return branch.points.size() < 2; });
    for (Branch& branch : branches_) {
        taper(branch.points);
        for (const Pass& pass : passes) {
            Strip& strip = branch.strips.emplace_back();
            for (std::size_t i = 0; i < branch.points.size(); i += pass.stride)
                strip.points.push_back(branch.points[i]);
            if (strip.points.size() == 1 || strip.points.back() != branch.points.back())
                strip.points.push_back(branch.points.back());
            strip.sides = sidesOf(strip.points);
        }
    }
}

/// Bends the line at its middle, sometimes forking there, until the pieces are short; adds all but its start.
void LightningBolt::grow(Branch& branch, Vec2 from, Vec2 to, std::vector<Branch>& forks) {
    const Vec2 span = to - from;
    if (!(glm::length(span) > longestSegment)) {
        if (span != Vec2{}) branch.points.push_back(to);
        return;
    }
    const Vec2 bend = from + span / 2.F + turnedLeft(span) * randomBetween(-jaggedness, jaggedness);
    grow(branch, from, bend, forks);
    grow(branch, bend, to, forks);
    if (branch.strength == 1 && randomBetween(0, 1) < forkChance) {
        forks.push_back({{bend, bend + span * 0.3F + turnedLeft(span) * randomBetween(-0.35F, 0.35F)}, 0.5F});
    }
}

bool LightningBolt::sharesEndBefore(Vec2 end) const {
    if (!parent()) return false;
    for (const Node* sibling : parent()->children()) {
        if (sibling == this) return false;
        const auto* bolt = dynamic_cast<const LightningBolt*>(sibling);
        if (bolt && bolt->isVisible() && (bolt->from_ == end || bolt->to_ == end)) return true;
    }
    return false;
}

void LightningBolt::draw(Renderer& renderer, const Transform& toWorld) {
    const bool sparkAtStart = !sharesEndBefore(from_);
    const bool sparkAtEnd = !sharesEndBefore(to_);
    const Size crossing = crossing_->size;
    const std::array<Vec2, 4> across{Vec2{0, crossing.height / 2}, Vec2{0, crossing.height / 2},
                                     Vec2{crossing.width, crossing.height / 2},
                                     Vec2{crossing.width, crossing.height / 2}};
    for (std::size_t passIndex = 0; passIndex < passes.size(); ++passIndex) {
        const Pass& pass = passes[passIndex];
        const Colour colour = pass.colour * tint();
        for (const Branch& branch : branches_) {
            const auto& [points, sides] = branch.strips[passIndex];
            const float halfWidth = pass.width * branch.strength / 2;
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                const Vec2 here = points[i], next = points[i + 1];
                const Vec2 hereSide = sides[i] * halfWidth, nextSide = sides[i + 1] * halfWidth;
                renderer.drawQuad(*crossing_, {here - hereSide, next - nextSide, next + nextSide, here + hereSide},
                                  across, toWorld, colour, Blend::additive);
            }
        }
        const float spark = sparkSize / 2 + pass.width;
        for (const Vec2& end : {from_, to_}) {
            if (end == from_ ? sparkAtStart : sparkAtEnd)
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
