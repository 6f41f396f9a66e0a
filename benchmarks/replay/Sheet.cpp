/*
 * Moves quads from the game's texture to a sheet. A picture's first quad has its pixels read back
 * through a framebuffer, put on a shelf and uploaded; later quads reuse the shift noted then.
 */
#include "replay/Sheet.h"

#include <GLES2/gl2.h>

namespace bench {

using namespace engine;

PixelRect Sheet::areaOf(const Picture& picture) {
    const glm::ivec2 whole = picture.texture->size().at({1, 1});
    return picture.slot.value_or(PixelRect{0, 0, whole.x, whole.y});
}

Quad Sheet::adopt(const DrawnQuad& drawn) {
    Copy& copied = copies_[drawn.picture];
    if (!copied.picture) copied = copy(*drawn.picture);

    Quad quad = drawn.quad;
    for (Vertex& vertex : quad) {
        // The shift is in pixels of both textures: a picture at x 100 copied to x 20 has -80, so
        // its pixel 110 lands on 30.
        vertex.texCoord = (drawn.picture->texture->size().at(vertex.texCoord) + copied.shift) / size_;
    }
    return quad;
}

Sheet::Copy Sheet::copy(Picture& picture) {
    const PixelRect from = areaOf(picture);
    const auto to = shelves_.take(from.width, from.height);
    if (!to) throw std::runtime_error{"a sheet has no room for " + picture.name};

    Image pixels{from.width, from.height};
    {
        const Framebuffer source{*picture.texture, Framebuffer::Stencil::without};
        glReadPixels(from.x, from.y, from.width, from.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels().data());
    }
    upload_(*to, pixels);
    return {&picture, {to->x - from.x, to->y - from.y}};
}

}  // namespace bench
