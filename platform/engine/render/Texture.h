// Premultiplied pixels in GL's memory: a shared page, or one large picture. The pictures on it keep it alive.
#pragma once

#include <glm/vec4.hpp>
#include <span>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Shelves.h"

namespace engine {

class Texture : public Ref {
public:
    /// Bytes hold light up to white; half floats hold it beyond, as a canvas that light is added to does before it is
    /// dimmed. Those need a driver that draws into them: see `Renderer::canMakeCanvases`.
    enum class Depth { bytes, halfFloats };

    /// Unfiltered, it is drawn texel for pixel, as a canvas over the frame.
    Texture(int width, int height, Depth depth = Depth::bytes, bool filtered = true);
    explicit Texture(const Image& pixels);
    /// Premultiplied light, row by row from the top left, which may go beyond white: half floats, filtered like a
    /// picture.
    Texture(int width, int height, std::span<const glm::vec4> light);
    ~Texture() override;

    unsigned name() const { return name_; }
    Size size() const { return {width_, height_}; }
    /// Such a texture can be drawn without blending.
    bool isOpaque() const { return opaque_; }
    /// Gone with the GL context that it was made in, unless restored.
    bool isLost() const;
    Shelves& shelves() { return shelves_; }
    /// Where an area of its texels, the top row first, lies in texture coordinates.
    Rect regionOf(const PixelRect& area) const;
    /// What draws into it: made the first time and kept with it, since a canvas is drawn into at every frame.
    unsigned framebuffer() const;

    void write(int x, int y, const Image& pixels);
    Image read() const;
    /// Makes it anew in the present GL context, after the one that it was made in has gone.
    void restore(const Image& pixels) { allocate(pixels.pixels().data()); }

private:
    void allocate(const void* pixels);

    int width_;
    int height_;
    Depth depth_ = Depth::bytes;
    bool filtered_ = true;
    bool opaque_ = false;
    unsigned name_ = 0;
    mutable unsigned framebuffer_ = 0;
    int context_ = 0;
    Shelves shelves_{width_, height_};
};

/// While it lives, GL draws into and reads from a texture in place of the window.
class Framebuffer {
public:
    enum class Stencil { without, with };

    Framebuffer(const Texture& texture, Stencil stencil);
    /// Through the texture's own framebuffer, which stays with it.
    explicit Framebuffer(const Texture& canvas);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    /// From whatever GL is drawing into, bottom row first.
    static Image readCurrent(Size size);

private:
    int previous_ = 0;
    /// Unless it is the texture's own.
    unsigned name_ = 0;
    unsigned stencil_ = 0;
};

}  // namespace engine
