// Copies of the game's pictures on a texture that is not the game's. A replay owns its sheets.
#pragma once

#include <functional>
#include <map>

#include "engine/render/Batch.h"
#include "engine/render/Picture.h"

namespace bench {

/// One quad of a frame, as the game drew it.
struct DrawnQuad {
    engine::Quad quad;
    engine::Retained<engine::Picture> picture;
};

class Sheet {
public:
    /// Writes premultiplied pixels into the sheet's texture.
    using Upload = std::function<void(const engine::PixelRect& area, const engine::Image& pixels)>;

    Sheet(glm::ivec2 size, Upload upload) : size_(size), shelves_(size.x, size.y), upload_(std::move(upload)) {}

    /// The pixels that a picture takes on the game's texture.
    static engine::PixelRect areaOf(const engine::Picture& picture);

    /// The quad with its picture on this sheet, where it is copied when it first comes. The game's GL context must be
    /// the current one.
    engine::Quad adopt(const DrawnQuad& drawn);

private:
    struct Copy {
        /// Keeps another from getting its address.
        engine::Retained<engine::Picture> picture;
        engine::Vec2 shift;
    };

    Copy copy(engine::Picture& picture);

    engine::Vec2 size_;
    engine::Shelves shelves_;
    Upload upload_;
    std::map<const engine::Picture*, Copy> copies_;
};

}  // namespace bench
