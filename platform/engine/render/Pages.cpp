/*
 * Puts small pictures together on shared textures and gives each large one a texture of its own.
 * Room is sought on the main page, again there once caches were asked to let go, then on spare
 * pages, and last on a new one. The lists hold textures weakly, so a spare page lasts only while
 * something else holds it.
 */
#include "engine/render/Pages.h"

namespace engine {
namespace {

constexpr int mainPageSide = 4096;
constexpr int sparePageSide = Shelves::longestShelf;

/// A larger picture covers so much of the window that a draw call of its own adds nothing to its cost.
constexpr int maxSharedPixels = 400'000;
/// Filtering reads this far beyond a picture, where its own edge is repeated.
constexpr int padding = 1;

bool isShared(const PixelRect& area) {
    return area.width * area.height <= maxSharedPixels && std::max(area.width, area.height) <= sparePageSide;
}

bool takeSlotOn(Texture* page, Picture& picture, int width, int height) {
    if (page) picture.slot = page->shelves().take(width, height);
    if (picture.slot) picture.texture = page;
    return picture.slot.has_value();
}

}  // namespace

// textures_ is declared before mainPage_, so it is ready when track adds to it here.
Pages::Pages() : mainPage_(track(make<Texture>(mainPageSide, mainPageSide))) {}

Picture* Pages::add(const Image& image) {
    const PixelRect visible = image.visibleBounds();
    const bool shared = isShared(visible.grown(padding));
    Image pixels = image.cropped(shared ? visible.grown(padding) : visible);
    pixels.premultiply();

    auto* picture = make<Picture>();
    picture->size = image.size();
    // Image rows count from the top and content from the bottom: with a height of 100, a visible
    // bottom of 80 gives y 20.
    picture->content = {{visible.x, image.height() - visible.bottom()}, {visible.width, visible.height}};
    if (shared) {
        takeSlot(*picture, pixels.width(), pixels.height());
        picture->texture->write(picture->slot->x, picture->slot->y, pixels);
    } else {
        picture->texture = track(make<Texture>(pixels));
    }
    picture->region = picture->texture->regionOf(shared ? picture->slot->grown(-padding) : pixels.bounds());
    return picture;
}

void Pages::takeSlot(Picture& picture, int width, int height) {
    if (takeSlotOn(mainPage_, picture, width, height)) return;
    // Handlers run before this returns, and pictures they destroy give their slots back, so a
    // second try may succeed.
    onFull.emit();
    if (takeSlotOn(mainPage_, picture, width, height)) return;

    std::erase(sparePages_, nullptr);
    for (Texture* page : sparePages_) {
        if (takeSlotOn(page, picture, width, height)) return;
    }
    takeSlotOn(sparePages_.emplace_back(track(make<Texture>(sparePageSide, sparePageSide))), picture, width, height);
}

Texture* Pages::track(Texture* texture) {
    std::erase(textures_, nullptr);
    return textures_.emplace_back(texture);
}

void Pages::preserveAcross(const std::function<void()>& change) {
    // These are plain pointers, so the change must not destroy a texture.
    std::vector<std::pair<Texture*, Image>> saved;
    for (Texture* texture : textures_) {
        if (texture) saved.emplace_back(texture, texture->read());
    }
    change();
    for (const auto& [texture, pixels] : saved) texture->restore(pixels);
}

}  // namespace engine
