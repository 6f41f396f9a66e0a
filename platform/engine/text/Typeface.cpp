/*
 * Opens one FreeType face from a path or from memory, measures it in fractions of an em and turns
 * characters into uploaded pictures. Scalable faces are rendered from their outlines at the wanted
 * size, optionally thickened. Colour faces without outlines have one fixed bitmap size selected in
 * `load`, and their bitmaps are averaged to the wanted size. Pictures are cached by character,
 * size and outline, and the whole cache is emptied when it holds too many pixels.
 */
#include "engine/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>
#include <algorithm>
#include <array>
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
    // Without a stroker the shape stays as it was, and the letter is drawn unthickened.
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // This takes only the outer border, so the result is a filled, fatter letter and not a hollow
    // ring. The old shape is freed when the new one replaces it.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Glyph upload(const FT_BitmapGlyphRec& rendered) {
    const int width = static_cast<int>(rendered.bitmap.width);
    const int height = static_cast<int>(rendered.bitmap.rows);
    // A space has no ink and gets no picture. The 2 is for the clear margin added below.
    if (width == 0 || height == 0 || std::max(width, height) + 2 > Image::maxSide) return {};

    // A clear pixel all round lets the edges fade when the text is scaled or turned.
    Image image{width + 2, height + 2};
    for (int y = 0; y < height; ++y) {
        // Rows are `pitch` bytes apart, which can be more than the width. Coverage becomes the
        // opacity of white, so that drawing can tint the letter in any colour.
        const unsigned char* coverage = rendered.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * rendered.bitmap.pitch;
        for (int x = 0; x < width; ++x) image.at(x + 1, y + 1) = Colour::white.withAlpha(coverage[x]);
    }
    // FreeType gives the top edge above the baseline, while a glyph wants its lower one: a top of
    // 20 and a height of 24 give -5, margin included.
    return {Renderer::get().upload(image), {rendered.left - 1, rendered.top - height - 1}};
}

/// Each pixel of the result is the average of the bitmap's pixels beneath it, weighted by how much of each it covers,
/// with a clear pixel all round as `upload` leaves. The bitmap holds premultiplied blue, green, red and alpha.
Image resampled(const FT_Bitmap& bitmap, int width, int height) {
    // How many source pixels one result pixel spans. At a step of 2.5 the second result pixel
    // covers 2.5 to 5: half of source pixel 2, and all of 3 and 4.
    const float stepX = static_cast<float>(bitmap.width) / static_cast<float>(width);
    const float stepY = static_cast<float>(bitmap.rows) / static_cast<float>(height);
    // How much of source pixel `source` lies within [from, to).
    const auto overlap = [](int source, float from, float to) {
        return std::min(to, static_cast<float>(source + 1)) - std::max(from, static_cast<float>(source));
    };
    // The last source pixel that [.., to) reaches, one beyond, whatever the rounding.
    const auto end = [](float to, unsigned int length) {
        // The limit keeps a rounding error in the last step from reading past the bitmap.
        return std::min(static_cast<int>(std::ceil(to)), static_cast<int>(length));
    };

    Image image{width + 2, height + 2};
    for (int y = 0; y < height; ++y) {
        const float top = static_cast<float>(y) * stepY, bottom = top + stepY;
        for (int x = 0; x < width; ++x) {
            const float left = static_cast<float>(x) * stepX, right = left + stepX;
            std::array<float, 4> sum{};
            for (auto row = static_cast<int>(top); row < end(bottom, bitmap.rows); ++row) {
                const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                for (auto column = static_cast<int>(left); column < end(right, bitmap.width); ++column) {
                    const float weight = overlap(row, top, bottom) * overlap(column, left, right);
                    for (std::size_t channel = 0; channel < sum.size(); ++channel)
                        sum[channel] += weight * line[column * 4 + static_cast<int>(channel)];
                }
            }
            // Dividing by the area of the span turns the weighted sum into an average.
            const auto average = [&](std::size_t channel) { return std::lround(sum[channel] / (stepX * stepY)); };
            // The source order is blue, green, red, alpha, hence the swapped indices.
            image.at(x + 1, y + 1) = {static_cast<int>(average(2)), static_cast<int>(average(1)),
                                      static_cast<int>(average(0)), static_cast<int>(average(3))};
        }
    }
    // This has to follow the averaging: while colours are premultiplied, clear pixels add no
    // colour of their own to the edges.
    image.unpremultiply();
    return image;
}

}  // namespace

std::unique_ptr<Typeface> Typeface::open(const std::string& path, int index) {
    auto typeface = std::make_unique<Typeface>();
    return typeface->load(path, index) ? std::move(typeface) : nullptr;
}

std::unique_ptr<Typeface> Typeface::fromBytes(std::string bytes) {
    auto typeface = std::make_unique<Typeface>();
    // FreeType reads from this memory for as long as the face is open and makes no copy, so the
    // bytes have to be in place before loading and stay unchanged.
    typeface->bytes_ = std::move(bytes);
    return typeface->load({}, 0) ? std::move(typeface) : nullptr;
}

bool Typeface::load(const std::string& path, int index) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    // Ownership passes at once, so that the early returns below release the library.
    library_ = {library, FT_Done_FreeType};

    FT_Face face = nullptr;
    const FT_Error error = path.empty() ? FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()),
                                                             static_cast<FT_Long>(bytes_.size()), index, &face)
                                        : FT_New_Face(library, path.c_str(), index, &face);
    if (error != 0) return false;
    face_ = {face, FT_Done_Face};
    if (FT_IS_SCALABLE(face)) return true;
    // A face without outlines is accepted only when it is in colour and has a bitmap size to
    // select. The first one serves for all requests.
    if (!FT_HAS_COLOR(face) || face->num_fixed_sizes == 0 || FT_Select_Size(face, 0) != 0) return false;
    strikeSize_ = static_cast<float>(face->size->metrics.y_ppem);
    return strikeSize_ > 0;
}

bool Typeface::has(char32_t point) const {
    // Index zero is the font's picture for missing characters.
    return FT_Get_Char_Index(face_.get(), point) != 0;
}

float Typeface::advance(char32_t point) const {
    // Emoji are all as wide as the widest, and their table of widths is in units of an em that the font does not give.
    if (isInColour()) return static_cast<float>(face_->size->metrics.max_advance) / 64 / strikeSize_;
    FT_Fixed units = 0;
    // Unscaled widths do not depend on the size that `rasterise` last set: 1024 units of 2048 to
    // the em give 0.5. On failure the width stays zero.
    FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), point), FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / face_->units_per_EM;
}

float Typeface::ascent() const {
    if (isInColour()) return static_cast<float>(face_->size->metrics.ascender) / 64 / strikeSize_;
    return static_cast<float>(face_->ascender) / face_->units_per_EM;
}

float Typeface::descent() const {
    if (isInColour()) return static_cast<float>(-face_->size->metrics.descender) / 64 / strikeSize_;
    // FreeType counts the descender negative below the baseline, so the sign is turned to give a
    // length.
    return static_cast<float>(-face_->descender) / face_->units_per_EM;
}

Glyph Typeface::glyph(char32_t point, float size, float outline) {
    // Sizes that round to the same 64th of a pixel share a picture, as 24 and 24.001 do.
    const std::tuple key{point, toFixed(size), toFixed(outline)};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    // The check comes before rendering, so the new glyph is never thrown out at once. The total
    // can pass the limit by the last one added.
    if (cachedPixels_ > maxCachedPixels) forgetGlyphs();
    const Glyph glyph = rasterise(point, toFixed(size), toFixed(outline));
    // Characters without a picture count as 64 pixels, so that they too use up the limit.
    const Size pixels = glyph.picture ? glyph.picture->size : Size{8, 8};
    cachedPixels_ += std::lround(pixels.width * pixels.height);
    return glyphs_[key] = glyph;
}

void Typeface::forgetGlyphs() {
    glyphs_.clear();
    cachedPixels_ = 0;
}

Glyph Typeface::rasterise(char32_t point, long size, long outline) {
    if (isInColour()) return rasteriseInColour(point, size);
    FT_Glyph shape = nullptr;
    // A zero width repeats the height, and zero resolutions mean 72 dots an inch, which makes a
    // point equal to a pixel.
    if (FT_Set_Char_Size(face_.get(), 0, size, 0, 0) != 0 ||
        FT_Load_Char(face_.get(), point, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face_->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) grow(library_.get(), shape, outline);
    // On success the bitmap replaces the outline in `shape`, and on failure the outline remains.
    // Either way one object is left to release, after `upload` has read it.
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    Glyph glyph = rendered ? upload(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Glyph{};
    FT_Done_Glyph(shape);
    return glyph;
}

Glyph Typeface::rasteriseInColour(char32_t point, long size) {
    if (FT_Load_Char(face_.get(), point, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlot slot = face_->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || slot->bitmap.width == 0 || slot->bitmap.rows == 0) return {};

    // For 32 pixels from a strike of 128 the scale is 0.25, so a bitmap of 136 by 128 becomes 34
    // by 32.
    const float scale = static_cast<float>(size) / 64 / strikeSize_;
    const auto scaled = [scale](auto length) {
        return static_cast<int>(std::lround(static_cast<float>(length) * scale));
    };
    // At least one pixel each way, or `resampled` would divide by zero.
    const int width = std::max(1, scaled(slot->bitmap.width));
    const int height = std::max(1, scaled(slot->bitmap.rows));
    if (std::max(width, height) + 2 > Image::maxSide) return {};
    // The offsets shrink with the picture and allow for the same margin as in `upload`.
    return {Renderer::get().upload(resampled(slot->bitmap, width, height)),
            {scaled(slot->bitmap_left) - 1, scaled(slot->bitmap_top) - height - 1}};
}

}  // namespace engine
