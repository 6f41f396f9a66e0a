/*
 * Turns text into placed letters and draws them. Each setter stores its value and calls `layOut`,
 * which decodes the text, folds control characters, picks the font, cuts and wraps, then places
 * every letter and sets the node's size. Drawing makes the glyph pictures only when the density
 * differs from the one they were made for, and `layOut` forces that by setting it to zero.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/text/Wrapping.h"

namespace engine {
namespace {

/// How much of the spare room lies before the text: none, half or all.
template <class Alignment>
float shareBefore(Alignment alignment) {
    // The enumerators count 0, 1, 2, giving 0, 0.5 and 1, so their order in the enum matters.
    return static_cast<float>(alignment) / 2;
}

constexpr char32_t ellipsis = U'\u2026';

bool isControl(char32_t point) {
    return point < U' ' || (point >= U'\x7F' && point <= U'\x9F') || point == U'\u2028' || point == U'\u2029';
}

bool isControlWithinLines(char32_t point) {
    return point != U'\n' && isControl(point);
}

/// Each run of control characters becomes one space, so that a line stays one line and shows no boxes.
template <class Folds>
void foldControls(std::u32string& points, Folds folds) {
    // Folding works in place, as `kept` never overtakes `next`: a carriage return, line feed and
    // tab between two letters leave one space.
    auto kept = points.begin();
    for (auto next = points.begin(); next != points.end();) {
        if (folds(*next)) {
            next = std::find_if_not(next, points.end(), folds);
            *kept++ = U' ';
        } else {
            *kept++ = *next++;
        }
    }
    points.erase(kept, points.end());
}

/// Keeps as much of the text from `from` as fits into `width` together with an ellipsis, and ends it with that.
void cutShort(std::u32string& points, std::size_t from, float width, const Font& font) {
    // The ellipsis is paid for first: with a width of 100, an ellipsis of 10 and letters of 20,
    // four letters stay. It is added even where it does not fit by itself.
    float used = font.advance(ellipsis);
    std::size_t kept = from;
    for (; kept < points.size() && used + font.advance(points[kept]) <= width; ++kept)
        used += font.advance(points[kept]);
    // An emoji with its skin tone or joiners goes whole, or not at all.
    kept = std::max(from, utf8::clusterStart(points, kept));
    while (kept > from && points[kept - 1] == U' ') --kept;
    points.resize(kept);
    points.push_back(ellipsis);
}

/// Upright text of its natural size is sharp only when its pixels meet the window's.
Transform onPixelGrid(Transform toWorld, Vec2 density) {
    if (toWorld.a != 1 || toWorld.d != 1) return toWorld;
    // Glyphs are made for the vertical density alone, so the horizontal scale makes up for a
    // window whose two densities differ slightly.
    toWorld.a = density.y / density.x;
    toWorld.tx = std::round(toWorld.tx * density.x) / density.x;
    toWorld.ty = std::round(toWorld.ty * density.y) / density.y;
    return toWorld;
}

}  // namespace

Label* Label::create(std::string text, TextStyle style) {
    return make<Label>(std::move(text), std::move(style));
}

// The font is built from `style_`, which therefore has to be declared before it.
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

void Label::cutToHeight(float maxHeight) {
    maxHeight_ = maxHeight;
    layOut();
}

void Label::fitInto(Size frame, float smallestSize) {
    maxWidth_ = frame.width;
    maxHeight_ = frame.height;
    // A frame without height asks for one line, which is cut. Otherwise the frame's width becomes
    // the wrapping width.
    cuts_ = frame.height <= 0;
    if (!cuts_) style_.width = frame.width;
    smallestSize_ = smallestSize;
    layOut();
}

Font Label::fittingFont(std::u32string_view points, std::vector<std::u32string_view>& lines) const {
    constexpr float step = 2;
    TextStyle style = style_;
    // Starting from the style rather than the current font lets a label grow back when its text
    // gets shorter.
    Font font{style};
    while (!font.isBitmap() && style.size > smallestSize_) {
        wrap(points, font, style.width, lines);
        if (static_cast<float>(lines.size()) * font.lineHeight() <= maxHeight_) break;
        // From 24 down to 15 the sizes are 24, 22, 20, 18, 16, 15. The last is returned untested,
        // and `layOut` cuts what still does not fit.
        style.size = std::max(smallestSize_, style.size - step);
        font = Font{style};
    }
    return font;
}

void Label::layOut() {
    // Shared by all labels, so that a ticking counter allocates nothing.
    static std::u32string points;
    // These are views into `points`, so any change to that string calls for wrapping again before
    // they are read.
    static std::vector<std::u32string_view> lines;
    utf8::decode(text_, points);
    if (cuts_) {
        foldControls(points, isControl);
    } else if (smallestSize_ > 0) {
        foldControls(points, isControlWithinLines);
        font_ = fittingFont(points, lines);
    }
    if (cuts_ && maxWidth_ > 0 && font_.width(points) > maxWidth_) cutShort(points, 0, maxWidth_, font_);
    wrap(points, font_, style_.width, lines);
    // At least one line stays, however low the frame: a height of 100 holds three lines of 30, and
    // one of 20 still holds one.
    if (const auto fitting = std::max(1.F, std::floor(maxHeight_ / font_.lineHeight()));
        maxHeight_ > 0 && static_cast<float>(lines.size()) > fitting) {
        const std::u32string_view last = lines[static_cast<std::size_t>(fitting) - 1];
        const auto start = static_cast<std::size_t>(last.data() - points.data());
        // Everything after the last line that fits goes first, so that the cut works on that line
        // alone.
        points.resize(start + last.size());
        // Without a wrapping width nothing limits the line, and it only gains the ellipsis.
        const float width = style_.width > 0 ? style_.width : std::numeric_limits<float>::infinity();
        cutShort(points, start, width, font_);
        wrap(points, font_, style_.width, lines);
        // Should wrapping carry the end of the cut line over onto a line of its own, that is left out.
        lines.resize(std::min(lines.size(), static_cast<std::size_t>(fitting)));
    }
    Size textSize{0, font_.lineHeight() * static_cast<float>(lines.size())};
    for (const auto line : lines) textSize.width = std::max(textSize.width, std::ceil(font_.width(line)));
    const Size box{style_.width > 0 ? style_.width : textSize.width,
                   style_.height > 0 ? style_.height : textSize.height};

    letters_.clear();
    // Heights count upwards from the bottom of the box. For a box of 100, centred text 60 high and
    // an ascent of 22, the first baseline is at 58.
    Vec2 pen{0, box.height - (box.height - textSize.height) * shareBefore(style_.verticalAlign) - font_.ascent()};
    for (const auto line : lines) {
        pen.x = (box.width - font_.width(line)) * shareBefore(style_.align);
        for (const char32_t point : line) {
            letters_.push_back({point, pen});
            pen.x += font_.advance(point);
        }
        pen.y -= font_.lineHeight();
    }

    // A box 200 wide with a limit of 150 shrinks to 0.75 in both directions. Letters keep their
    // full-size positions, and `draw` applies the factor.
    shrink_ = !cuts_ && maxWidth_ > 0 && box.width > maxWidth_ ? maxWidth_ / box.width : 1;
    // The label's own override does nothing, so the base class has to be called by name.
    Node::setContentSize(box * shrink_);
    glyphDensity_ = 0;
}

void Label::prepareGlyphs(float density) {
    glyphs_.clear();
    for (const Letter& letter : letters_) font_.addQuads(letter.point, letter.pen, density, glyphs_);
    glyphDensity_ = density;
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    // Shrinking counts towards the density, so that letters are made at the size they appear:
    // density 2 shrunk to 0.75 needs 1.5 pixels a unit.
    if (const float density = renderer.density().y * shrink_; density != glyphDensity_) prepareGlyphs(density);

    // Aligning comes before the shrinking, since it leaves any transform that is not at scale 1 as
    // it is.
    const Transform placed = onPixelGrid(toWorld, renderer.density()) * Transform{shrink_, 0, 0, shrink_};
    // Outlines go in a pass of their own, or each would cover the edge of the letter before it.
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
