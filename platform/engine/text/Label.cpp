#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/text/Wrapping.h"

namespace engine {
namespace {

/// How much of the spare room lies before the text: none, half or all.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

/// Upright text of its natural size is sharp only when its pixels meet the window's.
Transform onPixelGrid(Transform toWorld, Vec2 density) {
    if (toWorld.a != 1 || toWorld.d != 1) return toWorld;
    toWorld.a = density.y / density.x;
    toWorld.tx = std::round(toWorld.tx * density.x) / density.x;
    toWorld.ty = std::round(toWorld.ty * density.y) / density.y;
    return toWorld;
}

}  // namespace

Label* Label::create(std::string text, TextStyle style) {
    return make<Label>(std::move(text), std::move(style));
}

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)), font_(style_) {
    Node::setAnchorPoint(Anchor::centre);
    layOut();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    font_ = Font{style_};
    layOut();
}

void Label::shrinkToFit(float maxWidth) {
    maxWidth_ = maxWidth;
    cuts_ = false;
    layOut();
}

void Label::cutToFit(float maxWidth) {
    maxWidth_ = maxWidth;
    cuts_ = true;
    layOut();
}

void Label::layOut() {
    // Shared by all labels, so that a ticking counter allocates nothing.
    static std::u32string points;
    static std::vector<std::u32string_view> lines;
    utf8::decode(text_, points);
    if (cuts_ && maxWidth_ > 0 && font_.width(points) > maxWidth_) {
        constexpr char32_t ellipsis = U'\u2026';
        const float room = maxWidth_ - font_.advance(ellipsis);
        float used = 0;
        std::size_t kept = 0;
        for (; kept < points.size() && used + font_.advance(points[kept]) <= room; ++kept)
            used += font_.advance(points[kept]);
        kept = utf8::clusterStart(points, kept);
        while (kept > 0 && points[kept - 1] == U' ') --kept;
        points.resize(kept);
        points.push_back(ellipsis);
    }
    wrap(points, font_, style_.width, lines);
    Size textSize{0, font_.lineHeight() * static_cast<float>(lines.size())};
    for (const auto line : lines) textSize.width = std::max(textSize.width, std::ceil(font_.width(line)));
    const Size box{style_.width > 0 ? style_.width : textSize.width,
                   style_.height > 0 ? style_.height : textSize.height};

    letters_.clear();
    Vec2 pen{0, box.height - (box.height - textSize.height) * shareBefore(style_.verticalAlign) - font_.ascent()};
    for (const auto line : lines) {
        pen.x = (box.width - font_.width(line)) * shareBefore(style_.align);
        for (const char32_t point : line) {
            letters_.push_back({point, pen});
            pen.x += font_.advance(point);
        }
        pen.y -= font_.lineHeight();
    }

    shrink_ = !cuts_ && maxWidth_ > 0 && box.width > maxWidth_ ? maxWidth_ / box.width : 1;
    Node::setContentSize(box * shrink_);
    glyphDensity_ = 0;
}

void Label::prepareGlyphs(float density) {
    glyphs_.clear();
    for (const Letter& letter : letters_) font_.addQuads(letter.point, letter.pen, density, glyphs_);
    glyphDensity_ = density;
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    if (const float density = renderer.density().y * shrink_; density != glyphDensity_) prepareGlyphs(density);

    const Transform placed = onPixelGrid(toWorld, renderer.density()) * Transform{shrink_, 0, 0, shrink_};
    for (const bool outlines : {true, false}) {
        for (const GlyphQuad& glyph : glyphs_) {
            if (glyph.isOutline != outlines) continue;
            const Colour tinted = glyph.colour * tint();
            renderer.drawPicture(*glyph.picture, glyph.area, placed,
                                 glyph.isInColour ? Colour::white.withAlpha(tinted.a) : tinted);
        }
    }
}

}  // namespace engine
