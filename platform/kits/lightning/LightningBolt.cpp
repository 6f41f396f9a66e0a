#include "kits/lightning/LightningBolt.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>
#include <random>
#include <span>

#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"

namespace kits {

using namespace engine;

namespace {

constexpr float longestSegment = 16;
/// How far the middle of a segment strays, as a share of its length.
constexpr float jaggedness = 0.17F;
constexpr float forkChance = 0.22F;
/// A fork reaches this far along the segment that it leaves, and up to this far across, as shares of its length.
constexpr float forkReach = 0.3F;
constexpr float forkSpread = 0.35F;
constexpr float strikesPerSecond = 16;
constexpr float sparkSize = 90;
constexpr int glowSide = 33;
/// The bolt's glow is what streaks of the soft spot, each this much longer than its segment, would add up to when
/// laid over each other along the bolt: drawn as one strip, it fills each pixel once.
constexpr float streakLength = 2.8F;
/// Streaks reached that far beyond the ends of a line, as a share of its end segment, fading.
constexpr float endReach = (streakLength - 1) / 2;
/// At a sharp bend the strip's edge would reach far out; there it is cut short.
constexpr float longestMitre = 2;

/// One soft line of light along the bolt, with a spark of its colour at each end.
struct Glow {
    float width;
    Colour colour;
};
/// The widest first.
constexpr std::array<Glow, 3> glows{{{40, {40, 90, 255, 150}}, {15, {110, 210, 255}}, {8, Colour::white}}};

/// One strip along the bolt. Glows that follow the same points share a strip, whose picture adds up their light: a
/// bomb's burst draws tens of thousands of these quads, and each costs the rasteriser more than its pixels.
struct Pass {
    /// The widest first, as it gives the strip's width.
    std::span<const Glow> glows;
    /// A wide glow hides bends much smaller than itself, so it follows only every `stride`-th point of the line.
    std::size_t stride;
};
constexpr std::array<Pass, 2> passes{{{std::span{glows}.first(1), 4}, {std::span{glows}.subspan(1), 1}}};

float sparkSide(const Glow& glow) {
    return sparkSize / 2 + glow.width;
}

/// How bright the soft spot is at this distance from its centre, as a share of its radius.
float glowAt(Vec2 offset) {
    const float nearness = std::max(0.F, 1 - glm::length(offset));
    return nearness * nearness;
}

/// The light of glows whose brightness at a point the function gives, in colour and opaque, since it is added.
Colour added(std::span<const Glow> glows, const std::function<float(const Glow&)>& brightness) {
    glm::vec3 sum{};
    for (const Glow& glow : glows) {
        const Colour colour = premultiplied(glow.colour);
        sum += glm::vec3{colour.r, colour.g, colour.b} * brightness(glow);
    }
    return {static_cast<int>(std::lround(sum.r)), static_cast<int>(std::lround(sum.g)),
            static_cast<int>(std::lround(sum.b))};
}

/// Soft round spots, all the glows' sparks in one.
Picture* sharedSpark() {
    static Weak<Picture> spark;
    if (!spark) {
        const int pixels = static_cast<int>(sparkSide(glows.front())) + 1;
        Image image{pixels, pixels};
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                const Vec2 offset = Vec2{x, y} + 0.5F - static_cast<float>(pixels) / 2;
                image.at(x, y) = added(glows, [&](const Glow& glow) { return glowAt(offset / (sparkSide(glow) / 2)); });
            }
        }
        spark = Renderer::get().upload(image);
    }
    return spark;
}

/// The light across a pass's strip, in the middle row of three so that filtering reads it alone.
Picture* sharedCrossing(std::size_t passIndex) {
    static std::array<Weak<Picture>, passes.size()> crossings;
    Weak<Picture>& crossing = crossings.at(passIndex);
    if (!crossing) {
        const Pass& pass = passes.at(passIndex);
        constexpr int steps = 64;
        Image image{glowSide, 3, Image::transparent};
        for (int x = 0; x < glowSide; ++x) {
            const float across = (static_cast<float>(x) + 0.5F) / glowSide * 2 - 1;
            const Colour light = added(pass.glows, [&](const Glow& glow) {
                const float offset = across * pass.glows.front().width / glow.width;
                float along = 0;
                for (int step = 0; step < steps; ++step) {
                    along += glowAt({(static_cast<float>(step) + 0.5F) / steps * 2 - 1, offset});
                }
                // Streaks of half-length streakLength / 2 segments, one a segment, over a span of two radii.
                return std::min(1.F, along * 2 / steps * streakLength / 2);
            });
            for (int y = 0; y < 3; ++y) image.at(x, y) = light;
        }
        crossing = Renderer::get().upload(image);
    }
    return crossing;
}

/// The line goes on from both its ends, narrowing to a point.
void taper(std::vector<Vec2>& points) {
    const Vec2 start = points[0] + (points[0] - points[1]) * endReach;
    points.push_back(points.back() + (points.back() - points[points.size() - 2]) * endReach);
    points.insert(points.begin(), start);
}

/// The strip's half-width at each point of a tapered line, turned to halve the bend there.
void findSides(const std::vector<Vec2>& points, std::vector<Vec2>& sides) {
    const std::size_t lastSegment = points.size() - 2;
    const auto normal = [&points](std::size_t segment) {
        return turnedLeft(glm::normalize(points[segment + 1] - points[segment]));
    };
    sides.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 after = normal(std::min(i, lastSegment));
        const Vec2 middle = glm::normalize(normal(i == 0 ? 0 : i - 1) + after);
        sides[i] = middle / std::max(glm::dot(middle, after), 1 / longestMitre);
    }
    sides.front() = sides.back() = {};
}

/// A line as one pass draws it.
struct Strip {
    std::vector<Vec2> points;
    /// At each point, the offset of the strip's edge for a half-width of 1, turned to halve the bend there.
    std::vector<Vec2> sides;
};

/// A jagged line, the trunk from end to end or a fork off it.
struct Branch {
    std::vector<Vec2> points;
    /// 1 on the trunk, less on the forks.
    float strength = 1;
    /// One for each pass.
    std::array<Strip, passes.size()> strips;
};

/// The path that a seed gives a bolt. Bolts are drawn from their seeds again and again, each in the storage of the one
/// drawn before it, so that taking new paths many times a second allocates nothing.
class Path {
public:
    /// Valid until the next.
    static const Path& of(Vec2 from, Vec2 to, std::uint32_t seed) {
        Path& path = shared();
        path.make(from, to, seed);
        return path;
    }

    /// Makes room for the longest path between two points this far apart, when a bolt is born, so that no path that it
    /// takes later needs more.
    static void makeRoomFor(float distance) {
        Path& path = shared();
        const std::size_t bends = bendsAtMost(distance);
        path.forks_.reserve(bends);
        if (path.branches_.size() < bends + 1) path.branches_.resize(bends + 1);
        for (std::size_t i = 0; i <= bends; ++i) {
            // The trunk comes first; the longest fork leaves its first bend.
            const std::size_t points = pointsAtMost(i == 0 ? distance : distance * forkShare()) + 3;
            Branch& branch = path.branches_[i];
            branch.points.reserve(points);
            for (Strip& strip : branch.strips) {
                strip.points.reserve(points);
                strip.sides.reserve(points);
            }
        }
    }

    std::span<const Branch> branches() const { return std::span{branches_}.first(count_); }

private:
    void make(Vec2 from, Vec2 to, std::uint32_t seed) {
        random_.seed(seed);
        count_ = 0;
        forks_.clear();
        grow(add(from, 1), from, to);
        // Between two ends in one place there is nothing to draw; a fork always reaches away from its bend.
        if (branches_.front().points.size() < 2) count_ = 0;
        for (const auto& [forkFrom, forkTo] : forks_) grow(add(forkFrom, 0.5F), forkFrom, forkTo);

        for (Branch& branch : std::span{branches_}.first(count_)) {
            taper(branch.points);
            for (std::size_t passIndex = 0; passIndex < passes.size(); ++passIndex) {
                auto& [points, sides] = branch.strips.at(passIndex);
                points.clear();
                for (std::size_t i = 0; i < branch.points.size(); i += passes.at(passIndex).stride)
                    points.push_back(branch.points[i]);
                if (points.size() == 1 || points.back() != branch.points.back()) points.push_back(branch.points.back());
                findSides(points, sides);
                // A fork shorter than the stride leaves a strip between its two ends, which taper to nothing.
                if (points.size() == 2) points.clear();
            }
        }
    }

    Branch& add(Vec2 start, float strength) {
        if (count_ == branches_.size()) branches_.emplace_back();
        Branch& branch = branches_[count_++];
        branch.points.assign(1, start);
        branch.strength = strength;
        return branch;
    }

    /// Bends the line at its middle, sometimes forking there, until the pieces are short; adds all but its start.
    void grow(Branch& branch, Vec2 from, Vec2 to) {
        const Vec2 span = to - from;
        if (!(glm::length(span) > longestSegment)) {
            if (span != Vec2{}) branch.points.push_back(to);
            return;
        }
        const Vec2 bend = from + span / 2.F + turnedLeft(span) * randomBetween(-jaggedness, jaggedness);
        grow(branch, from, bend);
        grow(branch, bend, to);
        if (branch.strength == 1 && randomBetween(0, 1) < forkChance) {
            forks_.emplace_back(bend,
                                bend + span * forkReach + turnedLeft(span) * randomBetween(-forkSpread, forkSpread));
        }
    }

    float randomBetween(float low, float high) { return std::uniform_real_distribution<float>{low, high}(random_); }

    static Path& shared() {
        static Path path;
        return path;
    }

    /// Each half of a bent line is at most this share of it, and a fork at most this share of the line that it
    /// leaves, with a little to spare for rounding.
    static float halfShare() { return std::hypot(0.5F, jaggedness) * 1.001F; }
    static float forkShare() { return std::hypot(forkReach, forkSpread) * 1.001F; }

    /// Of a line this long, all but its start.
    static std::size_t pointsAtMost(float length) {
        return length > longestSegment ? 2 * pointsAtMost(length * halfShare()) : 1;
    }
    static std::size_t bendsAtMost(float length) {
        return length > longestSegment ? 1 + 2 * bendsAtMost(length * halfShare()) : 0;
    }

    std::minstd_rand random_;
    /// Those past `count_` keep their storage for the next path.
    std::vector<Branch> branches_;
    std::size_t count_ = 0;
    std::vector<std::pair<Vec2, Vec2>> forks_;
};

}  // namespace

/// The bolts added to one parent before a frame drew any of them. They flash in step, so every frame shows one picture
/// of all their paths, while the next is drawn, a few bolts at each frame, to be shown once whole: a bomb strikes
/// every fish on the window, and drawing all their paths at every frame would hold each frame up.
class LightningBolt::Volley {
public:
    /// That of the bolts added to the same parent just before, if no frame has drawn them yet, or a new one.
    static std::shared_ptr<Volley> joinedBy(LightningBolt& bolt) {
        static std::weak_ptr<Volley> gathering;
        std::shared_ptr<Volley> volley = gathering.lock();
        if (!volley || volley->begun_ || volley->parent_ != bolt.parent()) {
            volley = std::make_shared<Volley>(bolt.parent());
            gathering = volley;
        }
        volley->bolts_.push_back(&bolt);
        return volley;
    }

    explicit Volley(const Node* parent) : parent_(parent) {}

    void leave(const LightningBolt& bolt) {
        std::erase(bolts_, &bolt);
        shown_ = nullptr;
    }

    /// The first one draws the volley, at its own opacity, and keeps its time.
    bool isLedBy(const LightningBolt& bolt) const { return bolts_.front() == &bolt; }

    void advance(float dt) { sinceBegun_ += dt; }

    void draw(Renderer& renderer, const Transform& toWorld, Colour tint) {
        begun_ = true;
        const Transform parentToWorld = toWorld * bolts_.front()->transform().inverse();
        if (!renderer.canMakeCanvases()) {
            if (sinceBegun_ * strikesPerSecond >= 1) {
                for (LightningBolt* bolt : bolts_) bolt->strike();
                sinceBegun_ = 0;
            }
            return drawBolts(renderer, 0, bolts_.size(), parentToWorld, tint);
        }

        if (!shown_ || !renderer.fitsCanvas(*shown_) || !renderer.fitsCanvas(*next_)) {
            parentToCanvas_ = parentToWorld;
            shown_ = renderer.makeCanvas();
            next_ = renderer.makeCanvas();
            renderer.drawOnto(*shown_, true, [this] { drawBolts(0, bolts_.size()); });
            drawn_ = 0;
            sinceBegun_ = 0;
        }
        const auto due =
            static_cast<std::size_t>(std::ceil(static_cast<float>(bolts_.size()) * sinceBegun_ * strikesPerSecond));
        if (const std::size_t upTo = std::min(due, bolts_.size()); upTo > drawn_) {
            for (std::size_t i = drawn_; i < upTo; ++i) bolts_[i]->strike();
            renderer.drawOnto(*next_, drawn_ == 0, [this, upTo] { drawBolts(drawn_, upTo); });
            drawn_ = upTo;
        }
        if (drawn_ == bolts_.size()) {
            std::swap(shown_, next_);
            drawn_ = 0;
            sinceBegun_ = 0;
        }
        renderer.drawPicture(*shown_, {{}, shown_->size}, parentToWorld * parentToCanvas_.inverse(), tint,
                             Blend::additive);
    }

private:
    /// Into a canvas. Called back with no more than two words, which `std::function` holds without allocating.
    void drawBolts(std::size_t first, std::size_t last) const {
        drawBolts(Renderer::get(), first, last, parentToCanvas_, Colour::white);
    }

    /// Where bolts meet, as all those of a bomb do at the bomb, the spark of the one drawn first stands for all.
    void drawBolts(Renderer& renderer, std::size_t first, std::size_t last, const Transform& parentToWorld,
                   Colour tint) const {
        for (std::size_t i = first; i < last; ++i) {
            const LightningBolt* bolt = bolts_[i];
            const Transform toWorld = parentToWorld * bolt->transform();
            bolt->drawStrips(renderer, toWorld, tint);
            const auto before = std::span{bolts_}.first(i);
            const float side = bolt->spark_->size.width;
            for (const Vec2& end : {bolt->from_, bolt->to_}) {
                const bool shared = std::ranges::any_of(
                    before, [end](const LightningBolt* other) { return other->from_ == end || other->to_ == end; });
                if (!shared) {
                    renderer.drawPicture(*bolt->spark_, {end - side / 2, {side, side}}, toWorld, tint, Blend::additive);
                }
            }
        }
    }

    const Node* parent_;
    std::vector<LightningBolt*> bolts_;
    /// Once a frame has drawn the volley, bolts added after it make a volley of their own.
    bool begun_ = false;
    Retained<Picture> shown_;
    Retained<Picture> next_;
    /// Of the bolts, how many `next_` holds.
    std::size_t drawn_ = 0;
    float sinceBegun_ = 0;
    /// The canvases hold the bolts where they stood in the window when they were made.
    Transform parentToCanvas_;
};

LightningBolt::LightningBolt(Vec2 from, Vec2 to)
    : from_(from), to_(to), spark_(sharedSpark()), crossings_{sharedCrossing(0), sharedCrossing(1)} {
    static_assert(std::tuple_size_v<decltype(crossings_)> == passes.size());
    Path::makeRoomFor(glm::distance(from, to));
    strike();
}

void LightningBolt::onEnter() {
    Node::onEnter();
    volley_ = Volley::joinedBy(*this);
    scheduleUpdate();
}

void LightningBolt::onExit() {
    volley_->leave(*this);
    volley_ = nullptr;
    Node::onExit();
}

void LightningBolt::update(float dt) {
    if (volley_->isLedBy(*this)) volley_->advance(dt);
}

void LightningBolt::strike() {
    static std::minstd_rand seeds;
    seed_ = static_cast<std::uint32_t>(seeds());
}

void LightningBolt::draw(Renderer& renderer, const Transform& toWorld) {
    if (volley_->isLedBy(*this)) volley_->draw(renderer, toWorld, tint());
}

void LightningBolt::drawStrips(Renderer& renderer, const Transform& toWorld, Colour tint) const {
    const Path& path = Path::of(from_, to_, seed_);
    for (std::size_t passIndex = 0; passIndex < passes.size(); ++passIndex) {
        const Picture& crossing = *crossings_.at(passIndex);
        const Size size = crossing.size;
        const std::array<Vec2, 4> across{Vec2{0, size.height / 2}, Vec2{0, size.height / 2},
                                         Vec2{size.width, size.height / 2}, Vec2{size.width, size.height / 2}};
        for (const Branch& branch : path.branches()) {
            const auto& [points, sides] = branch.strips.at(passIndex);
            const float halfWidth = passes.at(passIndex).glows.front().width * branch.strength / 2;
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                const Vec2 here = points[i], next = points[i + 1];
                const Vec2 hereSide = sides[i] * halfWidth, nextSide = sides[i + 1] * halfWidth;
                renderer.drawQuad(crossing, {here - hereSide, next - nextSide, next + nextSide, here + hereSide},
                                  across, toWorld, tint, Blend::additive);
            }
        }
    }
}

Action flash(float duration, float brightShare) {
    return act::sequence(act::fadeIn(0), act::delay(duration * brightShare),
                         act::fadeOut(duration * (1 - brightShare)));
}

}  // namespace kits
