#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "engine/render/Window.h"

namespace engine {

Texture::Texture(int width, int height) : width_(width), height_(height) {
    allocate(nullptr);
}

Texture::Texture(const Image& pixels) : width_(pixels.width()), height_(pixels.height()), opaque_(pixels.isOpaque()) {
    restore(pixels);
}

Texture::~Texture() {
    if (Window::exists()) glDeleteTextures(1, &name_);
}

void Texture::allocate(const Colour* pixels) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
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
