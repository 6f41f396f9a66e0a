// The least that a frame could cost: its quads, ready made, from one texture in one draw call. It shares the game's
// GL context and none of its drawing code. A measurement owns it.
#pragma once

#include <span>

#include "replay/Sheet.h"

namespace bench {

class FloorReplay {
public:
    FloorReplay();

    /// The milliseconds up to the last pixel.
    double time(std::span<const DrawnQuad> frame);

private:
    void draw();

    engine::Texture texture_;
    Sheet sheet_;
    engine::Retained<engine::Shader> shader_;
    std::vector<engine::Quad> quads_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace bench
