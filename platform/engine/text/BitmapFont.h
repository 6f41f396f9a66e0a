// A font of ready-made pictures, described by a plain-text ".fnt" file with one page. `Fonts` owns it.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/text/Glyph.h"

namespace engine {

class BitmapFont {
public:
    struct Character {
        PixelRect onPage;
        Vec2 offset;
        float advance = 0;
    };

    /// Null when the file or its page is missing or corrupt.
    static std::unique_ptr<BitmapFont> load(std::string_view file);

    const Character* find(char32_t point) const;
    Glyph glyph(char32_t point);
    void forgetGlyphs() { glyphs_.clear(); }

    float size() const { return size_; }
    float lineHeight() const { return lineHeight_; }
    /// From the top of a line down to the baseline.
    float base() const { return base_; }

    /// The usual colours of its letters, for those that another font has to supply.
    Colour fillColour() const { return fillColour_; }
    std::optional<Colour> edgeColour() const { return edgeColour_; }

private:
    void readLine(std::string_view line, std::string_view file);
    void sampleColours();

    float size_ = 0;
    float lineHeight_ = 0;
    float base_ = 0;
    Colour fillColour_;
    std::optional<Colour> edgeColour_;
    /// Few of its characters are ever shown, so they go to a texture one by one.
    Image page_;
    std::map<char32_t, Character> characters_;
    std::map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
