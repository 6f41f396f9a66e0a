// Lightning from one point to others: a volley, which whoever strikes adds and owns, and its bolts, each a glowing,
// forked line between two points of the volley's space that takes a new path many times a second.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace kits {

/// One line of a volley, which draws it. Its ends are in the volley's space, moved by its own place there.
class LightningBolt : public engine::Node {
public:
    LightningBolt(engine::Vec2 from, engine::Vec2 to) : from_(from), to_(to) {}

    engine::Vec2 from() const { return from_; }
    engine::Vec2 to() const { return to_; }

private:
    friend class LightningVolley;

    engine::Vec2 from_;
    engine::Vec2 to_;
    /// Gives the path, which is made again whenever the bolt is drawn.
    std::uint32_t seed_ = 0;
};

/// Bolts that flash in step, at the volley's tint. Every frame shows one picture of all their paths while the next is
/// drawn, an even share of the work at each frame, to be shown from the frame after it is whole: drawing every path of
/// a volley that reaches all over the window at every frame would hold each frame up. A volley with more work than
/// its frames can share out at the pace of its strikes takes new paths less often.
class LightningVolley : public engine::Node {
public:
    static LightningVolley* create() { return engine::make<LightningVolley>(); }

    LightningVolley();
    ~LightningVolley() override;

    /// Adds a bolt between two points of the volley's space, which may be as far apart as a float allows.
    LightningBolt* strike(engine::Vec2 from, engine::Vec2 to);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    class Path;

    void addUpWork();
    /// How many bolts hold this share of the work of drawing them all, or, between two, the one that reaches it.
    std::size_t dueBy(float share) const;
    /// Gives the bolts new paths.
    void restrike(std::size_t first, std::size_t last);
    /// The bolts' strips and the sparks at their ends, of those from `first` to `last`.
    void drawBolts(engine::Renderer& renderer, std::size_t first, std::size_t last, const engine::Transform& toWorld,
                   engine::Colour tint) const;
    /// Into `next_`, the bolts due by `last` from the first that it lacks, each on a new path, noting how much work
    /// each took. Called back with no more than two words, which `std::function` holds without allocating.
    void drawShare(std::size_t last);
    void drawStrips(engine::Renderer& renderer, const LightningBolt& bolt, const engine::Transform& toWorld,
                    engine::Colour tint) const;
    void putCanvasesAway();

    std::vector<LightningBolt*> bolts_;
    /// Those that the canvases hold, so that a bolt that leaves is gone from the next frame.
    std::vector<const LightningBolt*> drawnBolts_;
    std::unique_ptr<Path> path_;
    std::minstd_rand seeds_;
    /// Shown until `next_` first holds every bolt.
    engine::Retained<engine::Picture> first_;
    /// Pictures of every bolt.
    engine::Retained<engine::Picture> shown_;
    engine::Retained<engine::Picture> next_;
    /// Of the bolts, how many `first_` holds, and how many `next_`.
    std::size_t roughlyDrawn_ = 0;
    std::size_t drawn_ = 0;
    /// Whether a frame stopped drawing `next_` at the most quads that a frame draws, so that it is whole late.
    bool held_ = false;
    /// Whether `first_` held every bolt: made again, after a bolt left or the GL context was lost, it is drawn at once.
    bool shownWhole_ = false;
    float sinceStruck_ = 0;
    /// That of the last frame, which gives how many frames the next picture is drawn over.
    float frameTime_ = 0;
    /// Of each bolt, about how long it takes to draw: at first a guess, then the quads of its last fine path.
    std::vector<float> work_;
    /// Whether every bolt's work is in quads, counted on a path that it took.
    bool workMeasured_ = false;
    /// Of the bolts in turn, the work of those before each, so that each frame draws an even share.
    std::vector<float> workBefore_;
    /// Of the paths being drawn: how many times less often they bend than the finest.
    int coarseness_ = 1;
    /// The canvases hold the bolts where they stood in the window when they were made.
    engine::Transform toCanvas_;
};

/// Shows lightning at full brightness for `brightShare` of the time, then fades it to nothing.
engine::Action flash(float duration, float brightShare);

}  // namespace kits
