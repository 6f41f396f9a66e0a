// A frame's quads as SDL's own renderer draws them, in a window of its own: with a texture for each atlas, one for
// each picture file and one for all glyphs, and with neighbours on one texture in one call. A measurement owns it.
#pragma once

#include <SDL.h>
#include <memory>
#include <span>
#include <string>

#include "replay/Sheet.h"

namespace bench {

class SdlReplay {
public:
    SdlReplay();

    /// The milliseconds up to the last pixel.
    double time(std::span<const DrawnQuad> frame);
    engine::Image readPixels() const;

private:
    struct Atlas {
        SDL_Texture* texture;
        Sheet sheet;
    };

    struct Run {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> triangles;
    };

    Atlas& atlasOf(const engine::Picture& picture);
    Atlas makeAtlas(glm::ivec2 size) const;

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{nullptr, SDL_DestroyRenderer};
    std::map<std::string, std::string> atlasFileByFrame_;
    std::map<std::string, Atlas> atlasByFile_;
};

}  // namespace bench
