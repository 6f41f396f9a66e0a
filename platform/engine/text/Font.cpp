/*
 * Puts a bitmap font, a typeface and the standard and emoji fallbacks behind one set of
 * measurements. The constructor settles size, line height and colours once. `advance` and
 * `addQuads` then look for a character in the same order, the bitmap font first and `typefaceFor`
 * next, so what is drawn matches what was measured.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/text/Fonts.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float maxSize = 512;

thread_local long measured = 0;

bool isBitmapFont(const std::string& name) {
    return name.ends_with(".fnt");
}

/// Control characters, joiners, variation selectors, the tags that name a region's flag and the byte-order mark.
bool isInvisible(char32_t point) {
    return point < ' ' || (point >= 0x7F && point < 0xA0) || (point >= 0x200B && point <= 0x200F) ||
           (point >= 0xFE00 && point <= 0xFE0F) || (point >= 0xE0020 && point <= 0xE007F) ||
           (point >= 0xE0100 && point <= 0xE01EF) || point == 0xFEFF;
}

}  // namespace

// A bitmap font is paired with the standard typeface, which supplies the characters it lacks, and
// all of them when `bitmapFont` returns null.
Font::Font(const TextStyle& style)
    : bitmap_(isBitmapFont(style.font) ? Fonts::get().bitmapFont(style.font) : nullptr),
      typeface_(isBitmapFont(style.font) ? &Fonts::get().standard() : &Fonts::get().typeface(style.font)),
      size_(std::clamp(style.size, 1.F, maxSize)),
      bitmapTint_(style.colour),
      colour_(style.colour),
      outline_(style.outline),
      outlineColour_(style.outlineColour) {
    // Whole units keep baselines even: at size 24, an ascent of 0.93 em becomes 22 and a descent
    // of 0.24 em becomes 6, so lines are 28 high.
    ascent_ = std::round(typeface_->ascent() * size_);
    lineHeight_ = ascent_ + std::ceil(typeface_->descent() * size_);
    if (bitmap_) imitateBitmapFont();
}

void Font::imitateBitmapFont() {
    lineHeight_ = bitmap_->lineHeight();
    ascent_ = bitmap_->base();
    // Only the borrowed letters use these values. A bitmap size of 40 gives them size 36, boldness
    // 0.6 and, where the font has an edge, an outline of 3.
    size_ = std::min(bitmap_->size() * 0.9F, maxSize);
    boldness_ = size_ / 60;
    colour_ = bitmap_->fillColour() * bitmapTint_;
    if (const auto edge = bitmap_->edgeColour()) {
        outlineColour_ = *edge * bitmapTint_;
        outline_ = size_ / 12;
    }
}

Typeface& Font::typefaceFor(char32_t point) const {
    if (typeface_->has(point)) return *typeface_;
    Fonts& fonts = Fonts::get();
    // The emoji font is asked last, so a symbol that the standard font has stays in the text's
    // colour. A character that no font has also ends at the standard one.
    if (fonts.standard().has(point) || !fonts.emoji() || !fonts.emoji()->has(point)) return fonts.standard();
    return *fonts.emoji();
}

float Font::advance(char32_t point) const {
    ++measured;
    if (isInvisible(point)) return 0;
    if (const auto* character = bitmap_ ? bitmap_->find(point) : nullptr) return character->advance;
    const Typeface& typeface = typefaceFor(point);
    // Boldness thickens a letter on both sides, hence twice. Emoji are not thickened.
    return typeface.advance(point) * size_ + (typeface.isInColour() ? 0 : 2 * boldness_);
}

float Font::width(std::u32string_view text) const {
    float total = 0;
    for (const char32_t point : text) total += advance(point);
    return total;
}

long Font::measurements() {
    return measured;
}

void Font::addQuads(char32_t point, Vec2 pen, float density, std::vector<GlyphQuad>& quads) const {
    if (isInvisible(point)) return;
    auto add = [&](const Glyph& glyph, float glyphDensity, Colour colour, bool isOutline, bool isInColour = false) {
        if (!glyph.picture) return;
        // The pen is rounded in pixels, not units, so that pictures meet the pixel grid: 10.3 at
        // density 2 becomes pixel 21, or 10.5 units.
        const Vec2 corner = (glm::round(pen * glyphDensity) + glyph.offset) / glyphDensity;
        quads.push_back(
            {glyph.picture, {corner, glyph.picture->size * (1 / glyphDensity)}, colour, isOutline, isInColour});
    };

    if (bitmap_ && bitmap_->find(point)) {
        // The picture already holds its own colours, so it takes the plain tint and not `colour_`,
        // which has the fill colour multiplied in.
        add(bitmap_->glyph(point), 1, bitmapTint_, false);
        return;
    }
    Typeface& typeface = typefaceFor(point);
    const float pixels = size_ * density;
    if (typeface.isInColour()) {
        add(typeface.glyph(point, pixels, 0), density, Colour::white.withAlpha(colour_.a), false, true);
        return;
    }
    if (outline_ > 0) add(typeface.glyph(point, pixels, outline_ * density), density, outlineColour_, true);
    add(typeface.glyph(point, pixels, boldness_ * density), density, colour_, false);
}

}  // namespace engine
