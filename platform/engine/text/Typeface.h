// One font file, with the glyphs that were lately made from it: a scalable one, or one of colour pictures at a single
// size, as emoji come, which are scaled to the size asked for. `Fonts` owns it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/text/Glyph.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class Typeface {
public:
    /// The glyph cache starts afresh beyond this. Labels hold on to the glyphs that they show.
    static constexpr long maxCachedPixels = 1'000'000;

    /// Null when it is neither scalable nor made of colour pictures.
    static std::unique_ptr<Typeface> open(const std::string& path, int index);
    static std::unique_ptr<Typeface> fromBytes(std::string bytes);

    bool has(char32_t point) const;
    /// Its glyphs have colours of their own, and no outline.
    bool isInColour() const { return strikeSize_ > 0; }
    /// As fractions of the font size.
    float advance(char32_t point) const;
    float ascent() const;
    float descent() const;

    /// `size` pixels to the em. Unless in colour, white and grown by `outline` pixels all round.
    Glyph glyph(char32_t point, float size, float outline);
    void forgetGlyphs();

private:
    Glyph rasterise(char32_t point, long size, long outline);
    Glyph rasteriseInColour(char32_t point, long size);
    bool load(const std::string& path, int index);

    std::string bytes_;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_{nullptr, nullptr};
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> face_{nullptr, nullptr};
    std::map<std::tuple<char32_t, long, long>, Glyph> glyphs_;
    long cachedPixels_ = 0;
    /// The pixels to the em of the one size that a font of colour pictures has; zero for a scalable font.
    float strikeSize_ = 0;
};

}  // namespace engine
