// Pixels in ordinary memory, row by row from the top left. A plain value.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/render/PixelRect.h"

namespace engine {

class Image {
public:
    /// The longest side that is decoded, which every GL that we run on takes as one texture.
    static constexpr int maxSide = 4096;
    static constexpr Colour transparent{0, 0, 0, 0};

    Image() = default;
    Image(int width, int height, Colour fill = transparent);

    /// From the bytes of a PNG or JPEG file; nothing when they are not one, or it is too large.
    static std::optional<Image> decode(std::string_view bytes);
    /// From a file on the search paths. One that is there but cannot be decoded is logged.
    static std::optional<Image> load(std::string_view file);
    std::string encodePng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    PixelRect bounds() const { return {0, 0, width_, height_}; }
    bool contains(const PixelRect& area) const;

    Colour at(int x, int y) const { return pixels_[index(x, y)]; }
    Colour& at(int x, int y) { return pixels_[index(x, y)]; }
    std::span<const Colour> pixels() const { return pixels_; }
    std::span<Colour> pixels() { return pixels_; }

    /// Where `area` reaches outside, the edge pixels are repeated.
    Image cropped(const PixelRect& area) const;
    /// The rectangle around all that is not transparent, with one clear pixel around it for the edge to fade into.
    PixelRect visibleBounds() const;
    bool isOpaque() const;

    void flipVertically();
    /// Textures hold colours multiplied by their alpha.
    void premultiply();
    void unpremultiply();

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

/// Channel by channel, as a tint works.
constexpr Colour operator*(Colour colour, Colour tint) {
    auto scaled = [](int value, int factor) { return (value * factor + 127) / 255; };
    return {scaled(colour.r, tint.r), scaled(colour.g, tint.g), scaled(colour.b, tint.b), scaled(colour.a, tint.a)};
}

constexpr Colour premultiplied(Colour colour) {
    return colour * Colour{colour.a, colour.a, colour.a};
}

}  // namespace engine
