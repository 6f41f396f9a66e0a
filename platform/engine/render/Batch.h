// Gathers the quads that can go to GL in one draw call. The renderer owns it.
#pragma once

#include <sigc++/signal.h>
#include <array>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    /// Premultiplied. With no alpha it adds light, so both blends share a batch.
    Colour colour;
};

/// Corners in order around it.
using Quad = std::array<Vertex, 4>;

struct Picture;

/// Every picture that is drawn, as the one quad over the part of it that was asked for, for whoever wants to draw a
/// frame again by other means.
sigc::signal<void(const Quad&, const Picture&)>& onQuadDrawn();
/// Every quad on its way to GL: a picture drawn through its outline comes in several.
sigc::signal<void(const Quad&, const Picture&)>& onQuadFilled();

class Batch {
public:
    Batch();

    /// The next draw call is the first of a frame.
    void beginFrame() { startsFrame_ = true; }
    void setShader(Shader* shader);
    void add(const Quad& quad, const Picture& picture);
    void flush();

    /// Since the batch was made.
    long drawCalls() const { return drawCalls_; }
    long quads() const { return quadsAdded_; }

private:
    std::vector<Quad> quads_;
    std::vector<std::uint16_t> indices_;
    Retained<Shader> shader_;
    Retained<Texture> texture_;
    bool blends_ = true;
    bool startsFrame_ = false;
    long drawCalls_ = 0;
    long quadsAdded_ = 0;
};

}  // namespace engine
