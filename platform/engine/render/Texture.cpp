/*
 * Creates GL textures, fills them and reads them back, and points GL's drawing at them for as long
 * as a `Framebuffer` lives. Each texture notes the number of the context that it was made in; that
 * number decides whether its GL names still mean anything. Framebuffers save the binding that they
 * replace and put it back, so nested ones must end in the reverse order of their making. Setting
 * the GL viewport is left to the caller.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <glm/gtc/packing.hpp>
#include <vector>

#include "engine/render/Window.h"

namespace engine {

Texture::Texture(int width, int height, Depth depth, bool filtered)
    : width_(width), height_(height), depth_(depth), filtered_(filtered) {
    allocate(nullptr);
}

// The span must hold width times height texels, since GL reads that many from the converted copy.
Texture::Texture(int width, int height, std::span<const glm::vec4> light)
    : width_(width), height_(height), depth_(Depth::halfFloats) {
    std::vector<glm::uint16> halves;
    halves.reserve(light.size() * 4);
    for (const glm::vec4& texel : light) {
        for (int channel = 0; channel < 4; ++channel) halves.push_back(glm::packHalf1x16(texel[channel]));
    }
    allocate(halves.data());
}

Texture::Texture(const Image& pixels) : width_(pixels.width()), height_(pixels.height()), opaque_(pixels.isOpaque()) {
    restore(pixels);
}

// The window is asked for first, because `isLost` needs it.
Texture::~Texture() {
    // The name of a lost texture may be another's in the present context.
    if (Window::exists() && !isLost()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &name_);
    }
}

bool Texture::isLost() const {
    return context_ != Window::get().contextNumber();
}

// Serves both the first making and `restore`. The shelves are not touched, so a restored page
// keeps its layout and the slots handed out stay valid.
void Texture::allocate(const void* pixels) {
    context_ = Window::get().contextNumber();
    // A framebuffer from an earlier context went with it; zero has `framebuffer` make another when
    // it is next needed.
    framebuffer_ = 0;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    const GLint filter = filtered_ ? GL_LINEAR : GL_NEAREST;
    // GL's default minifying filter needs mipmaps, and there are none here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // OpenGL ES 2 samples textures whose sides are not powers of two only when they are clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Null pixels reserve the memory but leave its contents undefined.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA,
                 depth_ == Depth::bytes ? GL_UNSIGNED_BYTE : GL_HALF_FLOAT_OES, pixels);
}

void Texture::write(int x, int y, const Image& pixels) {
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.pixels().data());
}

Rect Texture::regionOf(const PixelRect& area) const {
    // The top row comes first, so a region runs downwards.
    const Rect pixels{{area.x, area.bottom()}, {area.width, -area.height}};
    // On a texture 100 wide and 200 high, the area at (10, 20) of 30 by 40 starts at (0.1, 0.3)
    // and measures (0.3, -0.2).
    return {{pixels.left() / width_, pixels.bottom() / height_},
            {pixels.size.width / width_, pixels.size.height / height_}};
}

unsigned Texture::framebuffer() const {
    // The earlier binding is put back, so asking for the name does not change where GL draws.
    if (framebuffer_ == 0) {
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    }
    return framebuffer_;
}

Image Texture::read() const {
    const Framebuffer source{*this, Framebuffer::Stencil::without};
    return Framebuffer::readCurrent(size());
}

Framebuffer::Framebuffer(const Texture& texture, Stencil stencil) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glGenFramebuffers(1, &name_);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    if (stencil == Stencil::without) return;

    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    // OpenGL ES 2 wants all attachments of a framebuffer to be of one size.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<int>(texture.size().width),
                          static_cast<int>(texture.size().height));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

// `name_` stays zero here, so the destructor leaves the texture's framebuffer alone.
Framebuffer::Framebuffer(const Texture& canvas) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer());
}

Framebuffer::~Framebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, previous_);
    // GL ignores the name zero, which stands for a borrowed framebuffer or an absent stencil.
    glDeleteFramebuffers(1, &name_);
    glDeleteRenderbuffers(1, &stencil_);
}

Image Framebuffer::readCurrent(Size size) {
    Image image{static_cast<int>(size.width), static_cast<int>(size.height)};
    // Four bytes a pixel suit GL's default row alignment at any width, so the rows come without
    // padding.
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

}  // namespace engine
