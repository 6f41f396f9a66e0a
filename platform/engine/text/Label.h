// A node that shows text, anchored at its centre. Its content size is always that of its text, or of its box.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Font.h"

namespace engine {

enum class Align { left, centre, right };
enum class VerticalAlign { top, centre, bottom };

struct TextStyle {
    /// A ".fnt" bitmap font or a font file on the search paths, else the name of a system font; empty for the default.
    std::string font;
    /// A bitmap font has its own.
    float size = 24;
    /// Lines wrap at this width, and text is aligned inside the box. Zero follows the text.
    float width = 0;
    float height = 0;
    Colour colour = Colour::white;
    Align align = Align::left;
    VerticalAlign verticalAlign = VerticalAlign::top;
    float outline = 0;
    Colour outlineColour = Colour::black;
};

class Label : public Node {
public:
    static Label* create(std::string text, TextStyle style = {});

    Label(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);

    /// Draws the text smaller, and reports the smaller size, whenever it would be wider than this.
    void shrinkToFit(float maxWidth);
    /// Draws the text as one line at its own size: line breaks, tabs and other control characters show as one space,
    /// and a line that would be wider than a positive `maxWidth` is cut short with an ellipsis. `text` stays whole.
    void cutToFit(float maxWidth);
    /// Draws as many of the wrapped lines as fit into this height, the last one cut short with an ellipsis when some
    /// are left out. `text` stays whole.
    void cutToHeight(float maxHeight);
    /// Keeps the text inside `frame`. A frame of no height holds one line at the style's size, which shows line breaks,
    /// tabs and other control characters as one space each, and is cut short with an ellipsis where it is too wide. A
    /// taller frame wraps at its width and keeps the line breaks; where the lines are too many at the style's size,
    /// they are set smaller in steps, down to `smallestSize` at the least, and past that the last line that fits is cut
    /// short. A bitmap font keeps its size. `text` stays whole.
    void fitInto(Size frame, float smallestSize);
    /// What the letters are set at: the style's size, or less where the label was fitted into a frame.
    float fontSize() const { return font_.size(); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Letter {
        char32_t point;
        /// On the baseline, before any shrinking.
        Vec2 pen;
    };

    /// The text decides the size; a box is part of the style.
    void setContentSize(Size) override {}
    void layOut();
    /// The largest font, from the style's down to the smallest that fitting allows, at which the lines fit the frame.
    Font fittingFont(std::u32string_view points, std::vector<std::u32string_view>& lines) const;
    void prepareGlyphs(float density);

    std::string text_;
    TextStyle style_;
    Font font_;
    float maxWidth_ = 0;
    /// Whether a text that is too wide is cut rather than shrunk.
    bool cuts_ = false;
    float maxHeight_ = 0;
    /// Above zero for a label that is fitted into its frame: how small its text may be set.
    float smallestSize_ = 0;
    float shrink_ = 1;
    std::vector<Letter> letters_;
    std::vector<GlyphQuad> glyphs_;
    /// The pixels per unit that `glyphs_` was made for; zero when it is out of date.
    float glyphDensity_ = 0;
};

}  // namespace engine
