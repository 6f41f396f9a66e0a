/*
 * Copies the pictures of a recorded frame into one texture, lists their quads and indices, and
 * times a single draw call for all of them. Copying comes before the clock starts, so only drawing
 * is measured.
 */
#include "replay/FloorReplay.h"

#include <GLES2/gl2.h>

#include "engine/render/Window.h"
#include "figures/Figures.h"

namespace bench {
namespace {

using namespace engine;

constexpr int side = Image::maxSide;

constexpr std::string_view tinting = R"(
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    varying vec4 v_colour;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_colour; }
)";

}  // namespace

FloorReplay::FloorReplay()
    : texture_(side, side),
      sheet_({side, side},
             [this](const PixelRect& area, const Image& pixels) { texture_.write(area.x, area.y, pixels); }),
      shader_(Shader::create(tinting)) {
    shader_->setUniform("u_designSize", windowSize().at({1, 1}));
}

double FloorReplay::time(std::span<const DrawnQuad> frame) {
    quads_.clear();
    indices_.clear();
    for (const DrawnQuad& drawn : frame) {
        // Must run before the quad is added, as the count gives its first vertex: the second quad
        // gets 4, 5, 6, 4, 6, 7. Indices of 16 bits reach 16384 quads.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quads_.size() * drawn.quad.size() + corner);
        quads_.push_back(sheet_.adopt(drawn));
    }
    // Finishes earlier GL work, which would otherwise be charged to this draw.
    glFinish();
    return millisecondsOf([this] { draw(); });
}

void FloorReplay::draw() {
    shader_->use();
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The frame must hold at least one quad. The pointers lead straight into quads_, which must
    // not change until the draw is done.
    const Vertex& first = quads_.front().front();
    glVertexAttribPointer(Shader::position, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(Shader::texCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoord);
    glVertexAttribPointer(Shader::colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.colour);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
    glFinish();
}

}  // namespace bench
