/*
 * Holds pixels and hands them to cairo for drawing and to GdkPixbuf for encoding. They stay
 * premultiplied while pictures are drawn, cropped and pasted; encode converts them to straight
 * channels at the end. The constructor bounds both sides, so a new picture has at least one pixel.
 * cropped and paste copy whole rows without checking bounds, so callers must pass areas that fit.
 */
#include "image/Image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <memory>

#include "core/Error.h"

namespace bake {

namespace {

constexpr int longestSide = 4096;

/// Red, green, blue and, as a fourth channel, alpha: not premultiplied, as picture files hold them.
std::vector<guchar> straightChannels(const std::vector<uint32_t>& pixels, bool withAlpha) {
    std::vector<guchar> channels;
    channels.reserve(pixels.size() * 4);
    for (const uint32_t pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            const uint32_t channel = pixel >> shift & 0xff;
            // Alpha 0 would divide by zero, and alpha 255 needs no change. A channel of 64 under
            // alpha 128 becomes (16320 + 64) / 128 = 128. The cap is for channels larger than
            // their alpha.
            channels.push_back(alpha % 255 == 0 ? channel : std::min(255u, (channel * 255 + alpha / 2) / alpha));
        }
        if (withAlpha) channels.push_back(alpha);
    }
    return channels;
}

}  // namespace

Image::Image(int width, int height) : width_{width}, height_{height} {
    if (std::min(width, height) < 1 || std::max(width, height) > longestSide)
        fail("a picture cannot be {} x {}: each side must be 1 to {} pixels", width, height, longestSide);
    pixels_.resize(size_t(width) * height);
}

Rect Image::visibleBounds() const {
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (alpha(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows are visited from the top, so the latest visible one is the lowest.
            bottom = y;
        }
    }
    // An empty rectangle could not be cropped, as the constructor refuses sides below 1.
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(const Rect& area) const {
    Image part{area.width, area.height};
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&pixels_[(area.y + y) * width_ + area.x], area.width, &part.pixels_[y * area.width]);
    return part;
}

void Image::paste(const Image& other, int x, int y) {
    for (int row = 0; row < other.height_; ++row)
        std::copy_n(&other.pixels_[row * other.width_], other.width_, &pixels_[(y + row) * width_ + x]);
}

void Image::draw(const std::function<void(cairo_t*)>& painter) {
    // Cairo draws straight into pixels_, so nothing has to be copied back. The context is declared
    // after the surface and is thus released first.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()), CAIRO_FORMAT_ARGB32,
                                            width_, height_, width_ * int(sizeof(uint32_t))),
        cairo_surface_destroy};
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context{cairo_create(surface.get()), cairo_destroy};
    painter(context.get());
    cairo_surface_flush(surface.get());
}

File Image::encode(const std::string& path) const {
    const bool isPng = path.ends_with(".png");
    if (!isPng && !path.ends_with(".jpg")) fail("{} is neither a .png nor a .jpg", path);

    const auto channels = straightChannels(pixels_, isPng);
    // The pixbuf borrows the channels instead of copying them, so they must outlive it. The row
    // length follows from the data: a 10 x 5 JPEG has 150 bytes, thus 30 to a row.
    const std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> pixbuf{
        gdk_pixbuf_new_from_data(channels.data(), GDK_COLORSPACE_RGB, isPng, 8, width_, height_,
                                 int(channels.size()) / height_, nullptr, nullptr),
        g_object_unref};
    g_autofree gchar* bytes = nullptr;
    g_autoptr(GError) error = nullptr;
    gsize size = 0;
    if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &bytes, &size, isPng ? "png" : "jpeg", &error,
                                   isPng ? "compression" : "quality", isPng ? "3" : "93", nullptr))
        fail("cannot encode {}: {}", path, error->message);
    return {path, {bytes, size}};
}

}  // namespace bake
