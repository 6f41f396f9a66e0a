/*
 * Turns PNG and JPEG bytes into rows of RGBA pixels, writes such rows as PNG, and reworks them for
 * drawing. Loading reads a file and hands its bytes to the decoder, where SDL surfaces are only a
 * step on the way to the image's own vector. Cropping, trimming and the alpha methods work on that
 * vector without SDL.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>
#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int bytesPerPixel = sizeof(Colour);

Surface readSurface(std::string_view bytes) {
    const Stream stream{SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    // Each test leaves the stream where it found it, so the next reader starts at the first byte.
    if (stream && IMG_isPNG(stream.get())) return {IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface};
    if (stream && IMG_isJPG(stream.get())) return {IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
    return {nullptr, SDL_FreeSurface};
}

std::size_t appendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Image::Image(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    const Surface source = readSurface(bytes);
    if (!source || source->w > maxSide || source->h > maxSide) return std::nullopt;
    const Surface rgba{SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    if (!rgba) return std::nullopt;

    Image image{rgba->w, rgba->h};
    // SDL may pad its rows, so they are copied by pitch into pixels that have no gaps between
    // rows.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      image.pixels_.data(), rgba->w * bytesPerPixel);
    return image;
}

std::optional<Image> Image::load(std::string_view file) {
    const auto bytes = Files::get().read(file);
    if (!bytes) return std::nullopt;
    auto image = decode(*bytes);
    if (!image) logLine("corrupt image: %s", file);
    return image;
}

std::string Image::encodePng() const {
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(pixels_.data()), width_, height_, 32,
                                                             width_ * bytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    std::string bytes;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 leaves the stream open: it lives on the stack and has no close callback to run.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
    return bytes;
}

bool Image::contains(const PixelRect& area) const {
    // Subtracting x, already known to be at least 0, cannot overflow as x + width could.
    return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 && area.width <= width_ - area.x &&
           area.height <= height_ - area.y;
}

Image Image::cropped(const PixelRect& area) const {
    Image part{area.width, area.height};
    // On an image 4 wide, an area from -1 with width 6 gives left 0 and right 4: one copy of the
    // first pixel, the four pixels, one copy of the last. The area must share a column with the
    // image, or left could pass right.
    const int left = std::max(area.x, 0);
    const int right = std::min(area.right(), width_);
    for (int y = 0; y < area.height; ++y) {
        const Colour* from = &pixels_[index(0, std::clamp(area.y + y, 0, height_ - 1))];
        Colour* to = std::fill_n(&part.at(0, y), left - area.x, from[0]);
        to = std::copy(from + left, from + right, to);
        std::fill_n(to, area.right() - right, from[width_ - 1]);
    }
    return part;
}

PixelRect Image::visibleBounds() const {
    int left = width_, right = 0, top = height_, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        const Colour* row = &pixels_[index(0, y)];
        int first = 0, end = width_;
        while (first < end && row[first].a == 0) ++first;
        while (first < end && row[end - 1].a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // With nothing visible, left is still the width and right still 0; one pixel is returned, so
    // callers get no empty rectangle.
    if (left >= right) return {0, 0, 1, 1};
    // Columns 3 to 5 of 10 give left 3 and right 6, which grow to 2 and 7: width 5.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, width_) - left, std::min(bottom + 1, height_) - top};
}

bool Image::isOpaque() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [](const Colour& pixel) { return pixel.a == 255; });
}

void Image::flipVertically() {
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width_, &at(0, height_ - 1 - y));
}

void Image::premultiply() {
    for (Colour& pixel : pixels()) {
        // Red 200 at alpha 128 becomes (200 * 128 + 127) / 255 = 100.
        if (pixel.a != 255) pixel = pixel.a == 0 ? transparent : premultiplied(pixel);
    }
}

void Image::unpremultiply() {
    for (Colour& pixel : pixels()) {
        if (pixel.a == 255) continue;
        // Added light has more colour than alpha.
        const int alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
        // Dividing by the largest channel keeps the results within 255: red 200 with alpha 0
        // becomes red 255 with alpha 200.
        if (alpha > 0) pixel = {pixel.r * 255 / alpha, pixel.g * 255 / alpha, pixel.b * 255 / alpha, alpha};
    }
}

}  // namespace engine
