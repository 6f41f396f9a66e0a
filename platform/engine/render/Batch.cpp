#include "engine/render/Batch.h"

#include <GLES2/gl2.h>
#include <utility>

#include "engine/render/Picture.h"

namespace engine {
namespace {

/// Which draw calls go to GL at once, rather than at the frame's end. The software rasteriser starts on what it has
/// been given only once GL is flushed, while this thread sets up the frame's next quads; but each flush wakes every
/// raster thread, which costs this thread as much as setting up hundreds of quads.
struct HandOver {
    /// The frame's first draw call, which usually fills the whole window behind the rest.
    bool first;
    /// A batch that holds this many quads, which only what draws thousands of quads at a frame fills.
    std::size_t fullBatch;
};

/// Measured on Mesa 22.3's llvmpipe with 15 raster threads, once long runs of quads were drawn into canvases. A frame
/// of about 1,300 quads fills no batch, and handing over every 512 or 1,024 quads made it 8-26 % slower;
/// where thousands of quads are drawn, batches of 2,048 to 16,384 did no better than these. Handing over the first call
/// made a frame 7-10 % faster on an idle machine, though 9-14 % slower on a crowded one.
constexpr HandOver handOver{.first = true, .fullBatch = 4096};
constexpr std::size_t maxQuads = handOver.fullBatch;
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
    ++quadsAdded_;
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
    const bool isFirst = std::exchange(startsFrame_, false);
    if ((isFirst && handOver.first) || quads_.size() == handOver.fullBatch) glFlush();
    quads_.clear();
    ++drawCalls_;
}

}  // namespace engine
