#include "engine/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
long toFixed(float pixels) {
    return std::lround(pixels * 64);
}

void grow(FT_Library library, FT_Glyph& shape, long radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Glyph upload(const FT_BitmapGlyphRec& rendered) {
    const int width = static_cast<int>(rendered.bitmap.width);
    const int height = static_cast<int>(rendered.bitmap.rows);
    if (width == 0 || height == 0 || std::max(width, height) + 2 > Image::maxSide) return {};

    // A clear pixel all round lets the edges fade when the text is scaled or turned.
    Image image{width + 2, height + 2};
    for (int y = 0; y < height; ++y) {
        const unsigned char* coverage = rendered.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * rendered.bitmap.pitch;
        for (int x = 0; x < width; ++x) image.at(x + 1, y + 1) = Colour::white.withAlpha(coverage[x]);
    }
    return {Renderer::get().upload(image), {rendered.left - 1, rendered.top - height - 1}};
}

}  // namespace

std::unique_ptr<Typeface> Typeface::open(const std::string& path, int index) {
    auto typeface = std::make_unique<Typeface>();
    return typeface->load(path, index) ? std::move(typeface) : nullptr;
}

std::unique_ptr<Typeface> Typeface::fromBytes(std::string bytes) {
    auto typeface = std::make_unique<Typeface>();
    typeface->bytes_ = std::move(bytes);
    return typeface->load({}, 0) ? std::move(typeface) : nullptr;
}

bool Typeface::load(const std::string& path, int index) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    library_ = {library, FT_Done_FreeType};

    FT_Face face = nullptr;
    const FT_Error error = path.empty() ? FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()),
                                                             static_cast<FT_Long>(bytes_.size()), index, &face)
                                        : FT_New_Face(library, path.c_str(), index, &face);
    if (error != 0) return false;
    face_ = {face, FT_Done_Face};
    return FT_IS_SCALABLE(face);
}

bool Typeface::has(char32_t point) const {
    return FT_Get_Char_Index(face_.get(), point) != 0;
}

float Typeface::advance(char32_t point) const {
    FT_Fixed units = 0;
    FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), point), FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / face_->units_per_EM;
}

float Typeface::ascent() const {
    return static_cast<float>(face_->ascender) / face_->units_per_EM;
}

float Typeface::descent() const {
    return static_cast<float>(-face_->descender) / face_->units_per_EM;
}

Glyph Typeface::glyph(char32_t point, float size, float outline) {
    const std::tuple key{point, toFixed(size), toFixed(outline)};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    if (cachedPixels_ > maxCachedPixels) forgetGlyphs();
    const Glyph glyph = rasterise(point, toFixed(size), toFixed(outline));
    const Size pixels = glyph.picture ? glyph.picture->size : Size{8, 8};
    cachedPixels_ += std::lround(pixels.width * pixels.height);
    return glyphs_[key] = glyph;
}

void Typeface::forgetGlyphs() {
    glyphs_.clear();
    cachedPixels_ = 0;
}

Glyph Typeface::rasterise(char32_t point, long size, long outline) {
    FT_Glyph shape = nullptr;
    if (FT_Set_Char_Size(face_.get(), 0, size, 0, 0) != 0 ||
        FT_Load_Char(face_.get(), point, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face_->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) grow(library_.get(), shape, outline);
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    Glyph glyph = rendered ? upload(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Glyph{};
    FT_Done_Glyph(shape);
    return glyph;
}

}  // namespace engine
