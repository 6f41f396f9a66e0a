// A font of any kind at one size: how wide its characters are and what draws them. A plain value.
// A character that it lacks comes from the standard system font, and an emoji from the system's colour emoji.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/text/Glyph.h"

namespace engine {

class BitmapFont;
class Typeface;
struct TextStyle;

struct GlyphQuad {
    Retained<Picture> picture;
    Rect area;
    Colour colour;
    /// Outlines go behind all the letters.
    bool isOutline = false;
    /// An emoji keeps its own colours, and takes only the opacity of the text.
    bool isInColour = false;
};

class Font {
public:
    explicit Font(const TextStyle& style);

    /// A bitmap font's is its own.
    float size() const { return size_; }
    bool isBitmap() const { return bitmap_ != nullptr; }
    float lineHeight() const { return lineHeight_; }
    /// From the top of a line down to the baseline.
    float ascent() const { return ascent_; }
    /// The same at any density, so that a layout does not depend on the window.
    float advance(char32_t point) const;
    float width(std::u32string_view text) const;
    /// How many advances fonts have given on this thread: the work of laying text out, as a number that a test can
    /// bound.
    static long measurements();

    /// Adds what draws a character at `pen`, sharp at `density` pixels a unit.
    void addQuads(char32_t point, Vec2 pen, float density, std::vector<GlyphQuad>& quads) const;

private:
    void imitateBitmapFont();
    Typeface& typefaceFor(char32_t point) const;

    BitmapFont* bitmap_;
    Typeface* typeface_;
    float size_;
    float lineHeight_ = 0;
    float ascent_ = 0;
    Colour bitmapTint_;
    Colour colour_;
    float outline_;
    Colour outlineColour_;
    /// What makes the system font's thin letters pass among a bitmap font's heavy ones.
    float boldness_ = 0;
};

}  // namespace engine
