// A driver on a small window, with what the drawing tests share: pictures made on the spot, and ways to read pixels.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "support/Driver.h"

namespace engine {

inline constexpr Colour red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, yellow{255, 255, 0};
inline constexpr Colour black = Colour::black, white = Colour::white;

inline void PrintTo(Colour colour, std::ostream* out) {
    *out << '(' << +colour.r << ", " << +colour.g << ", " << +colour.b << ", " << +colour.a << ')';
}

MATCHER_P(IsAbout, colour, "") {
    return std::max({std::abs(arg.r - colour.r), std::abs(arg.g - colour.g), std::abs(arg.b - colour.b)}) <= 2;
}

inline void paint(Image& image, const PixelRect& area, Colour colour) {
    for (int y = area.y; y < area.bottom(); ++y) std::fill_n(&image.at(area.x, y), area.width, colour);
}

/// Pixels whose channels lie far apart, which no tint of white letters gives: those of pictures in colour.
inline long colourful(const Image& image) {
    return std::ranges::count_if(image.pixels(), [](Colour pixel) {
        const auto [lowest, highest] = std::minmax({pixel.r, pixel.g, pixel.b});
        return highest - lowest > 80;
    });
}

/// 40 by 40: red and green above blue and yellow.
inline Image quarters() {
    Image image{40, 40, red};
    paint(image, {20, 0, 20, 20}, green);
    paint(image, {0, 20, 20, 20}, blue);
    paint(image, {20, 20, 20, 20}, yellow);
    return image;
}

class Canvas : public testing::Test, public Driver {
protected:
    Canvas() : Driver({.window = {200, 200}}) { writeImage("quarters.png", quarters()); }

    void writeImage(const std::string& name, const Image& image) { writeAsset(name, image.encodePng()); }
    /// From the entries of its top dictionary.
    void writePlist(const std::string& name, const std::string& entries) {
        writeAsset(name, "<plist><dict>" + entries + "</dict></plist>");
    }
    static std::string entry(const std::string& key, const std::string& text) {
        return "<key>" + key + "</key><string>" + text + "</string>";
    }

    template <class T>
    T* show(T* node, const Placement& placement = {.at = {100, 100}}) {
        return scene()->add(node, placement);
    }

    /// The colours diagonally around a point, in reading order.
    std::vector<Colour> around(Vec2 point = {100, 100}, float reach = 10) {
        return {pixel(point + Vec2{-reach, reach}), pixel(point + reach), pixel(point - reach),
                pixel(point + Vec2{reach, -reach})};
    }

    /// The rectangle of the window, in pixels from the lower left, around all that is not black.
    Rect ink() {
        Image image = screenshot();
        for (Colour& pixel : image.pixels()) pixel.a = pixel == black ? 0 : 255;
        const PixelRect area = image.visibleBounds().grown(-1);
        return {{area.x, image.height() - area.bottom()}, {area.width, area.height}};
    }

    long count(Colour colour) {
        const Image image = screenshot();
        return std::count(image.pixels().begin(), image.pixels().end(), colour);
    }
};

}  // namespace engine
