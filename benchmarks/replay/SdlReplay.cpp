/*
 * Draws a recorded frame with SDL's renderer in a hidden window, to time it against the game's own
 * drawing. The constructor learns which atlas file each animation frame belongs to; time then puts
 * the pictures into matching textures, groups the quads into runs, and measures only their
 * submission and drawing. The textures are kept from one frame to the next. SDL's rendering calls
 * are made under a ContextLoan, since the game's context must be current again afterwards.
 */
#include "replay/SdlReplay.h"

#include <GLES2/gl2.h>

#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/Window.h"
#include "figures/Figures.h"

namespace bench {
namespace {

using namespace engine;

/// The largest of the baked atlases is 900 pixels square.
constexpr glm::ivec2 atlasSize{1024, 2048};
/// Shelves are a little higher than what stands on them.
constexpr int headroom = 32;

/// SDL's renderer makes its own GL context the current one; this gives the game's back.
class ContextLoan {
public:
    ~ContextLoan() { SDL_GL_MakeCurrent(window_, context_); }

private:
    // Both members note what is current when the loan begins, so loans can be nested: an inner one
    // gives back what the outer one was using.
    SDL_Window* window_ = SDL_GL_GetCurrentWindow();
    SDL_GLContext context_ = SDL_GL_GetCurrentContext();
};

template <class T>
T* checked(T* made) {
    if (!made) throw std::runtime_error{SDL_GetError()};
    return made;
}

SDL_Vertex toSdl(const Vertex& vertex, float windowHeight) {
    // The game's y axis points up and SDL's down: in a window 640 high, 600 becomes 40.
    return {{vertex.position.x, windowHeight - vertex.position.y},
            {vertex.colour.r, vertex.colour.g, vertex.colour.b, vertex.colour.a},
            {vertex.texCoord.x, vertex.texCoord.y}};
}

}  // namespace

SdlReplay::SdlReplay() {
    const ContextLoan loan;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // SDL 2 turns batching off by default when a render driver is asked for by name. The hints
    // must be set before the renderer and its textures are made.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const glm::ivec2 size = windowSize().at({1, 1});
    window_.reset(checked(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)));
    renderer_.reset(checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED)));
    // The game would take them for news of its own window.
    SDL_FlushEvent(SDL_WINDOWEVENT);

    for (const std::string& file : Files::get().list("animation")) {
        if (!file.ends_with(".plist")) continue;
        const Plist atlas = Plist::load("animation/" + file).value();
        for (const Plist& frame : atlas["frames"].items()) atlasFileByFrame_[frame.key()] = file;
    }
}

double SdlReplay::time(std::span<const DrawnQuad> frame) {
    const float height = windowSize().height;
    std::vector<Run> runs;
    for (const DrawnQuad& drawn : frame) {
        Atlas& atlas = atlasOf(*drawn.picture);
        // Only neighbours with the same texture are joined, which keeps the order of painting:
        // textures A, A, B, A make three runs.
        if (runs.empty() || runs.back().texture != atlas.texture) runs.push_back({atlas.texture});
        // May upload the picture, which is why the runs are built before the clock starts.
        const Quad quad = atlas.sheet.adopt(drawn);
        for (const int corner : {0, 1, 2, 0, 2, 3}) runs.back().triangles.push_back(toSdl(quad[corner], height));
    }

    const ContextLoan loan;
    SDL_RenderClear(renderer_.get());
    SDL_RenderFlush(renderer_.get());
    // Clearing and earlier work must be done before the measurement begins.
    glFinish();
    return millisecondsOf([&] {
        for (const auto& [texture, triangles] : runs) {
            SDL_RenderGeometry(renderer_.get(), texture, triangles.data(), static_cast<int>(triangles.size()), nullptr,
                               0);
        }
        // Batched commands wait in SDL's queue, so without the flush glFinish would have nothing
        // of them to wait for.
        SDL_RenderFlush(renderer_.get());
        glFinish();
    });
}

Image SdlReplay::readPixels() const {
    const ContextLoan loan;
    const glm::ivec2 size = windowSize().at({1, 1});
    Image image{size.x, size.y};
    // Nothing has presented the frame, so this reads what time drew last. Each row is the width
    // times the size of a Colour, without padding.
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                         size.x * sizeof(Colour));
    return image;
}

SdlReplay::Atlas& SdlReplay::atlasOf(const Picture& picture) {
    const auto frame = atlasFileByFrame_.find(picture.name);
    const bool isFrame = frame != atlasFileByFrame_.end();
    // Frames of one baked atlas share a texture under its file's name, pictures without a name
    // share another, and any other picture has its own.
    const std::string& file = isFrame ? frame->second : picture.name;
    if (const auto known = atlasByFile_.find(file); known != atlasByFile_.end()) return known->second;

    const bool isGlyph = picture.name.empty();
    const PixelRect area = Sheet::areaOf(picture);
    // A picture on its own gets just the room it needs: an area of 300 by 200 makes a texture of
    // 300 by 232.
    const glm::ivec2 size = isFrame || isGlyph ? atlasSize : glm::ivec2{area.width, area.height + headroom};
    return atlasByFile_.emplace(file, makeAtlas(size)).first->second;
}

SdlReplay::Atlas SdlReplay::makeAtlas(glm::ivec2 size) const {
    const ContextLoan loan;
    SDL_Texture* texture =
        checked(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    // The colours are already multiplied by their alpha, so the source is added whole. FloorReplay
    // blends in the same way.
    constexpr auto source = SDL_BLENDFACTOR_ONE, target = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    SDL_SetTextureBlendMode(texture, SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                                                SDL_BLENDOPERATION_ADD));

    // The sheet calls this long after makeAtlas has returned, so it holds the texture by value and
    // takes a loan of its own.
    const auto upload = [texture](const PixelRect& area, const Image& pixels) {
        const ContextLoan uploading;
        const SDL_Rect to{area.x, area.y, area.width, area.height};
        SDL_UpdateTexture(texture, &to, pixels.pixels().data(), area.width * sizeof(Colour));
    };
    return {texture, {size, upload}};
}

}  // namespace bench
