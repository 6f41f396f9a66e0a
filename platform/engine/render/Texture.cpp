#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/render/Window.h"

namespace engine {

Texture::Texture(int width, int height, Depth depth) : width_(width), height_(height), depth_(depth) {
    allocate(nullptr);
}

Texture::Texture(const Image& pixels) : width_(pixels.width()), height_(pixels.height()), opaque_(pixels.isOpaque()) {
    restore(pixels);
}

Texture::~Texture() {
    // The name of a lost texture may be another's in the present context.
    if (Window::exists() && !isLost()) glDeleteTextures(1, &name_);
}

bool Texture::isLost() const {
    return context_ != Window::get().contextNumber();
}

void Texture::allocate(const Colour* pixels) {
    context_ = Window::get().contextNumber();
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // A canvas lies over the frame texel for pixel.
    const GLint filter = depth_ == Depth::bytes ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA,
                 depth_ == Depth::bytes ? GL_UNSIGNED_BYTE : GL_HALF_FLOAT_OES, pixels);
}

void Texture::write(int x, int y, const Image& pixels) {
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.pixels().data());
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
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<int>(texture.size().width),
                          static_cast<int>(texture.size().height));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

Framebuffer::~Framebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, previous_);
    glDeleteFramebuffers(1, &name_);
    glDeleteRenderbuffers(1, &stencil_);
}

Image Framebuffer::readCurrent(Size size) {
    Image image{static_cast<int>(size.width), static_cast<int>(size.height)};
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

}  // namespace engine
