// A node that shows a glowing, forked bolt between two points of its own space.
#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace kits {

class LightningBolt : public engine::Node {
public:
    static LightningBolt* create(engine::Vec2 from, engine::Vec2 to) { return engine::make<LightningBolt>(from, to); }

    LightningBolt(engine::Vec2 from, engine::Vec2 to);

    /// Takes a new path between the same ends.
    void strike();

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    struct Segment {
        engine::Vec2 from;
        engine::Vec2 to;
        /// 1 on the trunk, less on the forks.
        float strength;
    };

    void grow(const Segment& segment);

    engine::Vec2 from_;
    engine::Vec2 to_;
    std::vector<Segment> segments_;
    engine::Retained<engine::Picture> glow_;
};

/// Has a bolt strike again and again: at full brightness for `brightShare` of the time, then fading to nothing.
engine::Action flash(float duration, float brightShare);

}  // namespace kits
