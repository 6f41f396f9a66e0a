// Pixels in memory, as cairo draws them: premultiplied 0xAARRGGBB, in rows from the top.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Files.h"

namespace bake {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Image {
public:
    /// Starts transparent.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t pixel(int x, int y) const { return pixels_[y * width_ + x]; }
    int alpha(int x, int y) const { return int(pixel(x, y) >> 24); }
    void setPixel(int x, int y, uint32_t colour) { pixels_[y * width_ + x] = colour; }

    /// The smallest rectangle around all that can be seen; one pixel if nothing can.
    Rect visibleBounds() const;
    Image cropped(const Rect& area) const;

    /// Replaces pixels, without blending. The other image must fit.
    void paste(const Image& other, int x, int y);
    void draw(const std::function<void(cairo_t*)>& painter);

    /// A JPEG or a PNG, as the path's extension says.
    File encode(const std::string& path) const;

    bool operator==(const Image&) const = default;

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace bake
