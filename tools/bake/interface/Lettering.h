// A way of painting text, at one size: captions and bitmap fonts share these. Its source is an SVG group that paints
// the path data {letters} in layers, with the baseline at 0 and 100 units to the em, and that says in `data-font` whose
// letters they are and in `data-reach` how far its paint goes beyond them.
#pragma once

#include <pugixml.hpp>

#include <string>

namespace bake {

class Lettering {
public:
    /// One line of text as a shape. Lengths are in pixels.
    struct Line {
        std::string pathData;
        double advance = 0;
    };

    Lettering(pugi::xml_node source, double size);

    /// Throws if the font lacks a character, since another font standing in would differ from machine to machine.
    Line outline(const std::string& text) const;

    /// SVG that paints a line, which starts at x and has its middle at y.
    std::string paint(const Line& line, double x, double y) const;

    double size() const { return size_; }
    /// How far paint goes beyond the letters, in pixels.
    double reach() const;
    /// The height of a line with all of its paint.
    int lineHeight() const;
    /// How far the baseline lies below the middle of a line.
    double baselineDrop() const;

private:
    std::string font_;
    std::string layers_;
    double reachInEms_;
    double size_;
};

}  // namespace bake
