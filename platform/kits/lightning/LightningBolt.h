// A node that shows a glowing, forked bolt between two points of its own space, which takes a new path many times a
// second.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace kits {

class LightningBolt : public engine::Node {
public:
    static LightningBolt* create(engine::Vec2 from, engine::Vec2 to) { return engine::make<LightningBolt>(from, to); }

    LightningBolt(engine::Vec2 from, engine::Vec2 to);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    /// A line as one pass draws it.
    struct Strip {
        std::vector<engine::Vec2> points;
        /// At each point, the offset of the strip's edge for a half-width of 1, turned to halve the bend there.
        std::vector<engine::Vec2> sides;
    };
    /// A jagged line, the trunk from end to end or a fork off it.
    struct Branch {
        std::vector<engine::Vec2> points;
        /// 1 on the trunk, less on the forks.
        float strength;
        /// One for each pass, made with each strike.
        std::vector<Strip> strips{};
    };

    class Volley;

    /// Takes a new path between the same ends.
    void strike();
    void grow(Branch& branch, engine::Vec2 from, engine::Vec2 to, std::vector<Branch>& forks);
    /// The glow along the path.
    void drawStrips(engine::Renderer& renderer, const engine::Transform& toWorld, engine::Colour tint) const;

    engine::Vec2 from_;
    engine::Vec2 to_;
    std::vector<Branch> branches_;
    engine::Retained<engine::Picture> spark_;
    /// One for each pass.
    std::array<engine::Retained<engine::Picture>, 2> crossings_;
    std::shared_ptr<Volley> volley_;
};

/// Shows a bolt at full brightness for `brightShare` of the time, then fades it to nothing.
engine::Action flash(float duration, float brightShare);

}  // namespace kits
