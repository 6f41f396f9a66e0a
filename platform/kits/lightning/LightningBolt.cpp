#include "kits/lightning/LightningBolt.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>
#include <span>

#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace kits {

using namespace engine;

namespace {

constexpr float longestSegment = 16;
/// A bolt longer than the window is cut into no more segments than one across it, so that its bends stay bounded.
constexpr float mostSegments = 128;
/// How far the middle of a segment strays, as a share of its length.
constexpr float jaggedness = 0.17F;
constexpr float forkChance = 0.22F;
/// A fork reaches this far along the segment that it leaves, and up to this far across, as shares of its length.
constexpr float forkReach = 0.3F;
constexpr float forkSpread = 0.35F;
constexpr float strikesPerSecond = 16;
/// The most quads of the next picture that a frame draws. A volley that takes more to draw at the pace of its strikes,
/// as one of a hundred bolts all over the window does, is drawn over more frames, and so takes new paths less
/// often, rather than hold each of its frames up.
constexpr float mostQuadsAFrame = 2048;
/// A volley's first picture is drawn in the first frames of its lightning, where the next pictures are drawn a few
/// bolts at each frame of a sixteenth of a second. So that it holds those frames up little more, it is drawn over
/// `firstFrames`, a share of the bolts at each, and shown as it grows; it has `firstCoarseness` times fewer pixels
/// across and up, and its paths bend `firstBendsApart` times less often, as each quad costs about as much as its
/// pixels. It shows for about a tenth of a second.
constexpr std::size_t firstFrames = 3;
constexpr int firstCoarseness = 2;
constexpr int firstBendsApart = 4;
/// How many times less often than the finest the paths of each picture bend: the fine ones, and the first.
constexpr std::array<int, 2> bendsApart{1, firstBendsApart};
constexpr float sparkSize = 90;
/// Where this many sparks lie on one another, as those of a blast's bolts do where it began, one picture of their light
/// added up stands for them.
constexpr int sparksInHub = 16;
constexpr int glowSide = 33;
/// The bolt's glow is what streaks of the soft spot, one along each segment and this much longer, would add up to when
/// laid over each other along the bolt: drawn as one strip, it fills each pixel once.
constexpr float streakLength = 2.8F;
/// Towards an end of a line fewer streaks lie over each other: its light thins out from this far before the end to
/// as far beyond it, in segments of the finest paths.
constexpr float fadeReach = streakLength / 2;
/// The streak of one segment reaches this far beyond each of its ends, as a share of it.
constexpr float streakBeyond = (streakLength - 1) / 2;
/// Rows of the pictures that fade a line out, for each of the finest segments along it.
constexpr int rowsPerSegment = 16;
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
/// volley that reaches all over the window draws tens of thousands of these quads, and each costs the rasteriser more
/// than its pixels.
struct Pass {
    /// The widest first, as it gives the strip's width.
    std::span<const Glow> glows;
    /// A wide glow hides bends much smaller than itself, so it follows only every `stride`-th point of the finest
    /// lines, and as many fewer of coarser ones as they have.
    int stride;
};
constexpr std::array<Pass, 2> passes{{{std::span{glows}.first(1), 4}, {std::span{glows}.subspan(1), 1}}};

float sparkSide(const Glow& glow) {
    return sparkSize / 2 + glow.width;
}

/// How long a picture of a volley's paths is shown: as near a strike as a whole number of frames this long comes, so
/// that each of them draws an even share of the next picture; but if that picture is known to take this many quads,
/// as many frames as it takes at `mostQuadsAFrame` each.
float strikeTime(float frameTime, float quads) {
    if (!(frameTime > 0)) return 1 / strikesPerSecond;
    const float frames = std::round(1 / (strikesPerSecond * frameTime));
    return std::max({1.F, frames, std::ceil(quads / mostQuadsAFrame)}) * frameTime;
}

/// About how long a bolt takes to draw before it has been drawn, in pixels along it: its quads follow its length up to
/// the most segments that a path has, and its sparks take about as long as two segments.
float guessedWorkOf(const LightningBolt& bolt) {
    return std::min(glm::distance(bolt.from(), bolt.to()), mostSegments * longestSegment) + 2 * longestSegment;
}

/// How bright the soft spot is at this distance from its centre, as a share of its radius.
float glowAt(Vec2 offset) {
    const float nearness = std::max(0.F, 1 - glm::length(offset));
    return nearness * nearness;
}

/// The light of glows whose brightness at a point the function gives. It is added, so it may go beyond white.
glm::vec4 added(std::span<const Glow> glows, const std::function<float(const Glow&)>& brightness) {
    glm::vec3 sum{};
    for (const Glow& glow : glows) {
        const Colour colour = premultiplied(glow.colour);
        sum += glm::vec3{colour.r, colour.g, colour.b} / 255.F * brightness(glow);
    }
    return {sum, 1};
}

/// Of a line whose paths bend this many times less often than the finest: how many of its segments from each end its
/// light takes to thin out, so that a strip has a point there.
constexpr std::size_t fadingSegments(int bendsApart) {
    std::size_t segments = 1;
    while (static_cast<float>(segments) * static_cast<float>(bendsApart) < fadeReach) ++segments;
    return segments;
}
/// Whether a line of this many segments is too short for a strip, as the fades towards its ends would meet: it is drawn
/// a segment at a time.
bool tooShortForStrip(std::size_t segments, int bendsApart) {
    return segments < 2 * fadingSegments(bendsApart);
}
/// How far in from its nearer end, in the finest segments, a point of a strip may lie where the strip fades.
constexpr float deepestFade = [] {
    float deepest = 0;
    for (const int apart : bendsApart) {
        deepest = std::max(deepest, static_cast<float>(fadingSegments(apart)) * static_cast<float>(apart));
    }
    return deepest;
}();

/// How bright streaks laid one a segment along a line are at `offset` across it, as a share of their half-width,
/// counting only the part of each between `from` and `to`, from -1 at a streak's start to 1 at its end: all of them in
/// the line's middle; towards an end, only the parts that reach there from streaks along it.
float streaked(float offset, float from, float to) {
    constexpr int steps = 64;
    float along = 0;
    for (int step = 0; step < steps; ++step) {
        const float at = (static_cast<float>(step) + 0.5F) / steps * 2 - 1;
        if (at >= from && at <= to) along += glowAt({at, offset});
    }
    // Streaks of half-length fadeReach segments, one a segment, over a span of two radii.
    return along * 2 / steps * fadeReach;
}

/// The pictures that bolts are drawn with, which hold light beyond white where the glows add up to more, so that a
/// volley dims as the sum of its light would and keeps its colour.
struct Glows {
    /// Soft round spots, all the glows' sparks in one.
    Weak<Picture> spark;
    /// The light of `sparksInHub` of them.
    Weak<Picture> hub;
    /// The light across a pass's strip, in the middle row of three so that filtering reads it alone.
    std::array<Weak<Picture>, passes.size()> crossings;
    /// The same towards an end of the strip, from `deepestFade` segments before it in the first row, which is as
    /// bright as a crossing, to `fadeReach` segments beyond it in the last, which is dark.
    std::array<Weak<Picture>, passes.size()> fades;
    /// A segment with both its ends, from the top row to the bottom one, for lines too short for the fades at their
    /// ends to part: of the finest paths, one streak, drawn along each segment; of the coarser ones, the streaks of the
    /// finer segments that it stands for, as such a line is one segment.
    std::array<std::array<Weak<Picture>, passes.size()>, bendsApart.size()> dashes;
};

/// How far a dash of the paths that bend this many times less often than the finest reaches beyond each end of its
/// segment, as a share of it.
float dashReach(int bendsApart) {
    return bendsApart == 1 ? streakBeyond : fadeReach / static_cast<float>(bendsApart);
}

int fadeRows(float segments) {
    return static_cast<int>(std::ceil(rowsPerSegment * segments));
}

/// Where a texel's middle lies between the first row of a picture this high, at 0, and the last, at 1.
float rowAt(int row, int rows) {
    return static_cast<float>(row) / static_cast<float>(rows - 1);
}

const Glows& sharedGlows() {
    static Glows shared;
    if (shared.spark && !shared.spark->texture->isLost()) return shared;

    const int sparkPixels = static_cast<int>(sparkSide(glows.front())) + 1;
    // Side by side: the spark above the hub, then the crossings, the fades and the dashes one under another, each with
    // a clear texel around it.
    std::vector<PixelRect> areas{{1, 1, sparkPixels, sparkPixels}, {1, sparkPixels + 2, sparkPixels, sparkPixels}};
    const int fadeHeight = fadeRows(deepestFade + fadeReach);
    std::vector<int> rows{3, 3, fadeHeight, fadeHeight};
    for (const int apart : bendsApart) {
        const float segments = (1 + 2 * dashReach(apart)) * static_cast<float>(apart);
        rows.insert(rows.end(), passes.size(), fadeRows(segments));
    }
    int y = 1;
    for (const int height : rows) {
        areas.push_back({sparkPixels + 2, y, glowSide, height});
        y += height + 1;
    }
    const int width = sparkPixels + glowSide + 3;
    std::vector<glm::vec4> light(static_cast<std::size_t>(width * (std::max(y, 2 * sparkPixels + 2) + 1)));
    const auto paint = [&](const PixelRect& area, auto lightAt) {
        for (int row = 0; row < area.height; ++row) {
            for (int x = 0; x < area.width; ++x) light[(area.y + row) * width + area.x + x] = lightAt(x, row);
        }
    };

    const auto sparkAt = [&](int x, int row) {
        const Vec2 offset = Vec2{x, row} + 0.5F - static_cast<float>(sparkPixels) / 2;
        return added(glows, [&](const Glow& glow) { return glowAt(offset / (sparkSide(glow) / 2)); });
    };
    paint(areas[0], sparkAt);
    paint(areas[1], [&](int x, int row) { return glm::vec4{glm::vec3{sparkAt(x, row)} * float{sparksInHub}, 1}; });
    for (std::size_t passIndex = 0; passIndex < passes.size(); ++passIndex) {
        const Pass& pass = passes.at(passIndex);
        // Each glow of the pass, at this offset across the strip, as a share of its half-width.
        const auto acrossGlows = [&](int x, auto brightness) {
            const float offset = (static_cast<float>(x) + 0.5F) / glowSide * 2 - 1;
            return added(pass.glows,
                         [&](const Glow& glow) { return brightness(offset * pass.glows.front().width / glow.width); });
        };
        const auto across = [&](int x, float from, float to) {
            return acrossGlows(x, [&](float offset) { return streaked(offset, from, to); });
        };
        paint(areas[2 + passIndex], [&](int x, int) { return across(x, -1, 1); });
        paint(areas[4 + passIndex], [&](int x, int row) {
            // How far beyond the end; the streaks that reach there are those along the line before it.
            const float beyond = rowAt(row, fadeHeight) * (deepestFade + fadeReach) - deepestFade;
            return across(x, beyond / fadeReach, 1);
        });
        for (std::size_t kind = 0; kind < bendsApart.size(); ++kind) {
            const PixelRect& area = areas[6 + kind * passes.size() + passIndex];
            const int apart = bendsApart.at(kind);
            const float reach = dashReach(apart);
            paint(area, [&](int x, int row) {
                // Where the row lies along the segment, from its start at 0 to its end at 1.
                const float along = rowAt(row, area.height) * (1 + 2 * reach) - reach;
                if (apart == 1) {
                    return acrossGlows(x, [&](float offset) { return glowAt({(along - 0.5F) / fadeReach, offset}); });
                }
                // In the finest segments from the start, the streaks along the segment from there to its end reach.
                const float segments = static_cast<float>(apart);
                return across(x, (along - 1) * segments / fadeReach, along * segments / fadeReach);
            });
        }
    }

    const std::vector<Picture*> pictures = Renderer::get().uploadLight(light, width, areas);
    shared = {pictures[0],
              pictures[1],
              {pictures[2], pictures[3]},
              {pictures[4], pictures[5]},
              {{{pictures[6], pictures[7]}, {pictures[8], pictures[9]}}}};
    return shared;
}

/// The strip's half-width at each point of a line, turned to halve the bend there.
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
}

/// A line as one pass draws it.
struct Strip {
    std::vector<Vec2> points;
    /// At each point, the offset of the strip's edge for a half-width of 1, turned to halve the bend there.
    std::vector<Vec2> sides;
    /// At each point, how far it lies in from the nearer end of the line, in the finest segments.
    std::vector<float> depths;
    /// How far the light goes on beyond the first point and beyond the last, outwards.
    std::array<Vec2, 2> beyond;
};

/// A jagged line, the trunk from end to end or a fork off it.
struct Branch {
    std::vector<Vec2> points;
    /// 1 on the trunk, less on the forks.
    float strength = 1;
    /// One for each pass.
    std::array<Strip, passes.size()> strips;
};

}  // namespace

/// The path that a seed gives a bolt. Bolts are drawn from their seeds again and again, each in the storage of the one
/// drawn before it, so that taking new paths many times a second allocates nothing.
class LightningVolley::Path {
public:
    /// Valid until the next. A coarser path bends less often.
    const Path& of(Vec2 from, Vec2 to, std::uint32_t seed, int coarseness) {
        make(from, to, seed, coarseness);
        return *this;
    }

    /// Makes room for the longest path between two points this far apart, when a bolt is born, so that no path that it
    /// takes later needs more.
    void makeRoomFor(float distance) {
        const float segment = segmentFor(distance);
        const std::size_t bends = bendsAtMost(distance, segment);
        forks_.reserve(bends);
        if (branches_.size() < bends + 1) branches_.resize(bends + 1);
        for (std::size_t i = 0; i <= bends; ++i) {
            // The trunk comes first; the longest fork leaves its first bend.
            const std::size_t points = pointsAtMost(i == 0 ? distance : distance * forkShare(), segment) + 1;
            Branch& branch = branches_[i];
            branch.points.reserve(points);
            for (Strip& strip : branch.strips) {
                strip.points.reserve(points);
                strip.sides.reserve(points);
                strip.depths.reserve(points);
            }
        }
    }

    std::span<const Branch> branches() const { return std::span{branches_}.first(count_); }

private:
    static float segmentFor(float distance) { return std::max(longestSegment, distance / mostSegments); }

    void make(Vec2 from, Vec2 to, std::uint32_t seed, int coarseness) {
        random_.seed(seed);
        count_ = 0;
        forks_.clear();
        segment_ = segmentFor(glm::distance(from, to)) * static_cast<float>(coarseness);
        grow(add(from, 1), from, to);
        // Between two ends in one place there is nothing to draw; a fork always reaches away from its bend.
        if (branches_.front().points.size() < 2) count_ = 0;
        for (const auto& [forkFrom, forkTo] : forks_) grow(add(forkFrom, 0.5F), forkFrom, forkTo);

        const std::size_t fading = fadingSegments(coarseness);
        for (Branch& branch : std::span{branches_}.first(count_)) {
            const std::vector<Vec2>& line = branch.points;
            const std::size_t last = line.size() - 1;
            if (tooShortForStrip(last, coarseness)) continue;
            for (std::size_t passIndex = 0; passIndex < passes.size(); ++passIndex) {
                auto& [points, sides, depths, beyond] = branch.strips.at(passIndex);
                points.clear();
                depths.clear();
                // Where the line's light has thinned out towards each end, the strip has a point, so that no segment
                // of it fades towards both.
                const auto stride = static_cast<std::size_t>(std::max(1, passes.at(passIndex).stride / coarseness));
                for (std::size_t i = 0; i <= last; ++i) {
                    if (i % stride == 0 || i == fading || i == last - fading || i == last) {
                        points.push_back(line[i]);
                        depths.push_back(static_cast<float>(std::min(i, last - i)) * static_cast<float>(coarseness));
                    }
                }
                findSides(points, sides);
                // Along the strip's own end segment.
                const float reach = fadeReach / static_cast<float>(coarseness);
                beyond = {glm::normalize(points[0] - points[1]) * glm::distance(line[0], line[1]) * reach,
                          glm::normalize(points.back() - points[points.size() - 2]) *
                              glm::distance(line.back(), line[last - 1]) * reach};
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
        if (!(glm::length(span) > segment_)) {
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

    /// Each half of a bent line is at most this share of it, and a fork at most this share of the line that it
    /// leaves, with a little to spare for rounding.
    static float halfShare() { return std::hypot(0.5F, jaggedness) * 1.001F; }
    static float forkShare() { return std::hypot(forkReach, forkSpread) * 1.001F; }

    /// Of a line this long, all but its start.
    static std::size_t pointsAtMost(float length, float segment) {
        return length > segment ? 2 * pointsAtMost(length * halfShare(), segment) : 1;
    }
    static std::size_t bendsAtMost(float length, float segment) {
        return length > segment ? 1 + 2 * bendsAtMost(length * halfShare(), segment) : 0;
    }

    std::minstd_rand random_;
    /// Those past `count_` keep their storage for the next path.
    std::vector<Branch> branches_;
    std::size_t count_ = 0;
    std::vector<std::pair<Vec2, Vec2>> forks_;
    float segment_ = longestSegment;
};

LightningVolley::LightningVolley() : path_(std::make_unique<Path>()) {}

LightningVolley::~LightningVolley() = default;

LightningBolt* LightningVolley::strike(Vec2 from, Vec2 to) {
    auto* bolt = add(make<LightningBolt>(from, to));
    path_->makeRoomFor(glm::distance(from, to));
    bolt->seed_ = static_cast<std::uint32_t>(seeds_());
    return bolt;
}

void LightningVolley::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void LightningVolley::onExit() {
    putCanvasesAway();
    Node::onExit();
}

void LightningVolley::putCanvasesAway() {
    Renderer& renderer = Renderer::get();
    for (Retained<Picture>* canvas : {&first_, &shown_, &next_}) renderer.putAway(std::exchange(*canvas, nullptr));
    drawnBolts_.clear();
}

void LightningVolley::update(float dt) {
    sinceStruck_ += dt;
    frameTime_ = dt;
}

void LightningVolley::addUpWork() {
    workBefore_.assign(1, 0);
    for (const float work : work_) workBefore_.push_back(workBefore_.back() + work);
}

std::size_t LightningVolley::dueBy(float share) const {
    if (share >= 1) return bolts_.size();
    const float work = share * workBefore_.back();
    // Of the two bolts around it, where the work done comes nearer to it.
    const auto after = std::ranges::lower_bound(workBefore_, work);
    const bool before = after != workBefore_.begin() && work - after[-1] < *after - work;
    return static_cast<std::size_t>(after - workBefore_.begin()) - (before ? 1 : 0);
}

void LightningVolley::restrike(std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) bolts_[i]->seed_ = static_cast<std::uint32_t>(seeds_());
}

void LightningVolley::draw(Renderer& renderer, const Transform& toWorld) {
    bolts_.clear();
    for (const Retained<Node>& child : children()) {
        if (auto* bolt = dynamic_cast<LightningBolt*>(child.get())) bolts_.push_back(bolt);
    }
    // A canvas that nothing has been drawn into holds what it held before.
    if (bolts_.empty()) return;
    if (!renderer.canMakeCanvases()) {
        if (sinceStruck_ * strikesPerSecond >= 1) {
            restrike(0, bolts_.size());
            sinceStruck_ = 0;
        }
        return drawBolts(renderer, 0, bolts_.size(), toWorld, tint());
    }

    const auto fits = [&renderer](const Picture* canvas, int coarseness) {
        return canvas && renderer.fitsCanvas(*canvas, coarseness);
    };
    if (!fits(shown_, 1) || !fits(next_, 1) || (first_ && !fits(first_, firstCoarseness)) ||
        !std::ranges::equal(bolts_, drawnBolts_)) {
        putCanvasesAway();
        first_ = renderer.makeCanvas(firstCoarseness);
        shown_ = renderer.makeCanvas();
        next_ = renderer.makeCanvas();
        drawnBolts_.assign(bolts_.begin(), bolts_.end());
        work_.clear();
        for (const LightningBolt* bolt : bolts_) work_.push_back(guessedWorkOf(*bolt));
        addUpWork();
        toCanvas_ = toWorld;
        workMeasured_ = false;
        roughlyDrawn_ = 0;
        drawn_ = 0;
        held_ = false;
    }
    if (first_ && roughlyDrawn_ < bolts_.size()) {
        // A share of the work at each frame, and a bolt at least, so that lightning shows from the first; what was
        // shown whole already, before a bolt left or the context was lost, is drawn again at once.
        const float share = workBefore_[roughlyDrawn_] / workBefore_.back() + 1.F / firstFrames;
        const std::size_t upTo = shownWhole_ ? bolts_.size() : std::max(roughlyDrawn_ + 1, dueBy(share));
        coarseness_ = firstBendsApart;
        renderer.drawOnto(*first_, roughlyDrawn_ == 0,
                          [this, upTo] { drawBolts(Renderer::get(), roughlyDrawn_, upTo, toCanvas_, Colour::white); });
        coarseness_ = 1;
        roughlyDrawn_ = upTo;
        shownWhole_ = upTo == bolts_.size();
        // The next picture is begun once this one is whole.
        sinceStruck_ = 0;
    }
    const auto showNext = [&](float begunAgo) {
        std::swap(shown_, next_);
        renderer.putAway(std::exchange(first_, nullptr));
        drawn_ = 0;
        held_ = false;
        sinceStruck_ = begunAgo;
        // Each bolt's work is now that of a path that it took.
        workMeasured_ = true;
        addUpWork();
    };
    // A picture drawn whole by the last frame is shown from this one, and the next was begun as that frame ended:
    // shown in the frame that finished it, it would hold that frame up until the rasteriser had filled it.
    if (drawn_ == bolts_.size()) showNext(frameTime_);
    const float strike = strikeTime(frameTime_, workMeasured_ ? workBefore_.back() : 0);
    // Of the next picture, as much of the work as is due by now.
    if (const std::size_t upTo = dueBy(sinceStruck_ / strike); upTo > drawn_) {
        renderer.drawOnto(*next_, drawn_ == 0, [this, upTo] { drawShare(upTo); });
        // Unless it is late already, as after frames that came far apart.
        if (drawn_ == bolts_.size() && !held_ && sinceStruck_ > strike + frameTime_ / 2) showNext(0);
    }
    const Picture& shown = first_ ? *first_ : *shown_;
    renderer.drawPicture(shown, {{}, shown.size}, toWorld * toCanvas_.inverse(), tint(), Blend::additive);
}

void LightningVolley::drawShare(std::size_t last) {
    Renderer& renderer = Renderer::get();
    const long before = renderer.quadsDrawn();
    for (; drawn_ < last; ++drawn_) {
        const long quads = renderer.quadsDrawn();
        if (static_cast<float>(quads - before) >= mostQuadsAFrame) {
            held_ = true;
            return;
        }
        restrike(drawn_, drawn_ + 1);
        drawBolts(renderer, drawn_, drawn_ + 1, toCanvas_, Colour::white);
        // The path takes about as many quads the next time.
        work_[drawn_] = std::max(1.F, static_cast<float>(renderer.quadsDrawn() - quads));
    }
}

/// Where bolts meet, as all those of a blast do where it began, the one drawn first draws all their sparks there.
void LightningVolley::drawBolts(Renderer& renderer, std::size_t first, std::size_t last, const Transform& toWorld,
                                Colour tint) const {
    const Glows& pictures = sharedGlows();
    const float side = pictures.spark->size.width;
    const auto endsAt = [](Vec2 end, const LightningBolt* bolt) {
        return int{bolt->from_ == end} + int{bolt->to_ == end};
    };
    for (std::size_t i = first; i < last; ++i) {
        const LightningBolt& bolt = *bolts_[i];
        const Transform boltToWorld = toWorld * bolt.transform();
        drawStrips(renderer, bolt, boltToWorld, tint);
        const auto drawSpark = [&](const Picture& spark, Vec2 end) {
            renderer.drawPicture(spark, {end - side / 2, {side, side}}, boltToWorld, tint, Blend::additive);
        };
        for (const Vec2& end : {bolt.from_, bolt.to_}) {
            const auto before = std::span{bolts_}.first(i);
            if (std::ranges::any_of(before, [&](const LightningBolt* other) { return endsAt(end, other) > 0; }))
                continue;
            int sparks = 0;
            for (const LightningBolt* other : bolts_) sparks += endsAt(end, other);
            for (; sparks >= sparksInHub; sparks -= sparksInHub) drawSpark(*pictures.hub, end);
            for (; sparks > 0; --sparks) drawSpark(*pictures.spark, end);
            // Both ends of a bolt that goes nowhere are one.
            if (bolt.to_ == bolt.from_) break;
        }
    }
}

void LightningVolley::drawStrips(Renderer& renderer, const LightningBolt& bolt, const Transform& toWorld,
                                 Colour tint) const {
    const Glows& pictures = sharedGlows();
    const Path& path = path_->of(bolt.from_, bolt.to_, bolt.seed_, coarseness_);
    const auto kind = static_cast<std::size_t>(std::ranges::find(bendsApart, coarseness_) - bendsApart.begin());
    const float reach = dashReach(coarseness_);
    for (std::size_t passIndex = 0; passIndex < passes.size(); ++passIndex) {
        const Picture& crossing = *pictures.crossings.at(passIndex);
        const Picture& fade = *pictures.fades.at(passIndex);
        const Picture& dash = *pictures.dashes.at(kind).at(passIndex);
        // Along the picture from where the quad starts to where it ends, each as a share of the way from the
        // middle of its first row of texels to that of its last, and across from the quad's side to the right of that
        // way to the other.
        const auto draw = [&](const Picture& picture, const std::array<Vec2, 4>& corners, float start, float end) {
            const float across = picture.size.width;
            // Pictures count their rows from the bottom.
            const auto y = [&picture](float share) {
                return picture.size.height - 0.5F - share * (picture.size.height - 1);
            };
            renderer.drawQuad(picture, corners,
                              {Vec2{0, y(start)}, Vec2{0, y(end)}, Vec2{across, y(end)}, Vec2{across, y(start)}},
                              toWorld, tint, Blend::additive);
        };
        // At this distance beyond an end, in the finest segments.
        const auto fadeAt = [](float beyond) { return (beyond + deepestFade) / (deepestFade + fadeReach); };
        for (const Branch& branch : path.branches()) {
            const float halfWidth = passes.at(passIndex).glows.front().width * branch.strength / 2;
            const std::vector<Vec2>& line = branch.points;
            if (tooShortForStrip(line.size() - 1, coarseness_)) {
                for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                    const Vec2 span = line[i + 1] - line[i];
                    const Vec2 start = line[i] - span * reach, stop = line[i + 1] + span * reach;
                    const Vec2 side = turnedLeft(glm::normalize(span)) * halfWidth;
                    draw(dash, {start - side, stop - side, stop + side, start + side}, 0, 1);
                }
                continue;
            }
            const auto& [points, sides, depths, beyond] = branch.strips.at(passIndex);
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                Vec2 here = points[i], next = points[i + 1];
                float hereBeyond = -depths[i], nextBeyond = -depths[i + 1];
                const Vec2 hereSide = sides[i] * halfWidth, nextSide = sides[i + 1] * halfWidth;
                // The first and last segments go on as far as the light goes beyond the ends.
                if (i == 0) {
                    here += beyond[0];
                    hereBeyond = fadeReach;
                }
                if (i + 2 == points.size()) {
                    next += beyond[1];
                    nextBeyond = fadeReach;
                }
                const std::array corners{here - hereSide, next - nextSide, next + nextSide, here + hereSide};
                if (std::min(depths[i], depths[i + 1]) >= fadeReach) {
                    draw(crossing, corners, 0.5F, 0.5F);
                } else {
                    draw(fade, corners, fadeAt(hereBeyond), fadeAt(nextBeyond));
                }
            }
        }
    }
}

Action flash(float duration, float brightShare) {
    return act::sequence(act::fadeIn(0), act::delay(duration * brightShare),
                         act::fadeOut(duration * (1 - brightShare)));
}

}  // namespace kits
