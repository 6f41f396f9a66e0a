// A node that shows a glowing, forked bolt between two points of its own space, which takes a new path many times a
// second.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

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
    class Volley;

    /// Takes a new path between the same ends.
    void strike();
    /// The glow along the path.
    void drawStrips(engine::Renderer& renderer, const engine::Transform& toWorld, engine::Colour tint) const;

    engine::Vec2 from_;
    engine::Vec2 to_;
    /// Gives the path, which is made again whenever the bolt is drawn.
    std::uint32_t seed_ = 0;
    engine::Retained<engine::Picture> spark_;
    /// One for each pass.
    std::array<engine::Retained<engine::Picture>, 2> crossings_;
    std::shared_ptr<Volley> volley_;
};

/// Shows a bolt at full brightness for `brightShare` of the time, then fades it to nothing.
engine::Action flash(float duration, float brightShare);

}  // namespace kits
