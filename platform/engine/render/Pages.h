// Finds room on a texture for every picture. Changing textures is what a frame costs, so all that fits goes on one
// large page. The renderer owns it.
#pragma once

#include <sigc++/signal.h>
#include <functional>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace engine {

class Pages {
public:
    Pages();

    /// A picture of the image without its transparent border. It takes room until the last holder lets it go.
    Picture* add(const Image& image);

    /// When the main page had no room for it.
    bool isOnSparePage(const Picture& picture) const { return picture.slot && picture.texture != mainPage_; }

    /// Carries every texture over a change of GL context.
    void preserveAcross(const std::function<void()>& change);

    /// The main page is full, and caches should let go of what nothing is showing.
    sigc::signal<void()> onFull;

private:
    Texture* track(Texture* texture);
    void takeSlot(Picture& picture, int width, int height);

    std::vector<Weak<Texture>> textures_;
    Retained<Texture> mainPage_;
    std::vector<Weak<Texture>> sparePages_;
};

}  // namespace engine
