#include "engine/render/Batch.h"

#include <GLES2/gl2.h>
#include <utility>

#include "engine/render/Picture.h"

namespace engine {
namespace {

/// The software rasteriser starts on what it has been given only once GL is flushed, while the frame's next quads are
/// set up on this thread. A flush wakes every raster thread, which costs as much as setting up hundreds of quads, so
/// only two kinds of draw call go at once: the first of a frame, the background that fills the whole window, which the
/// threads fill while the table is set up; and a full batch, of which a bomb's lightning, tens of thousands of quads,
/// has several and takes a quarter less time. Batches of this size did best.
constexpr std::size_t maxQuads = 4096;
constexpr std::array<std::size_t, 6> quadAsTriangles{0, 1, 2, 0, 2, 3};

void feed(Shader::Attribute attribute, int count, GLenum type, const void* first) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), first);
}

}  // namespace

sigc::signal<void(const Quad&, const Picture&)>& onQuadDrawn() {
    static sigc::signal<void(const Quad&, const Picture&)> signal;
    return signal;
}

sigc::signal<void(const Quad&, const Picture&)>& onQuadFilled() {
    static sigc::signal<void(const Quad&, const Picture&)> signal;
    return signal;
}

Batch::Batch() {
    quads_.reserve(maxQuads);
    for (std::size_t quad = 0; quad < maxQuads; ++quad) {
        for (const std::size_t corner : quadAsTriangles) indices_.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
}

void Batch::setShader(Shader* shader) {
    flush();
    shader_ = shader;
}

void Batch::add(const Quad& quad, const Picture& picture) {
    onQuadFilled().emit(quad, picture);
    Texture* texture = picture.texture;
    const bool blends = !texture->isOpaque() || quad[0].colour.a < 255;
    const bool isFull = quads_.size() == maxQuads;
    if (texture != texture_ || blends != blends_ || isFull) {
        flush();
        texture_ = texture;
        blends_ = blends;
    }
    quads_.push_back(quad);
}

void Batch::flush() {
    if (quads_.empty()) return;
    shader_->use();
    glBindTexture(GL_TEXTURE_2D, texture_->name());
    (blends_ ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Vertex& first = quads_[0][0];
    feed(Shader::position, 2, GL_FLOAT, &first.position);
    feed(Shader::texCoord, 2, GL_FLOAT, &first.texCoord);
    feed(Shader::colour, 4, GL_UNSIGNED_BYTE, &first.colour);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_.size() * quadAsTriangles.size()), GL_UNSIGNED_SHORT,
                   indices_.data());
    if (std::exchange(startsFrame_, false) || quads_.size() == maxQuads) glFlush();
    quads_.clear();
    ++drawCalls_;
}

}  // namespace engine
