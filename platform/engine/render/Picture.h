// A rectangle of pixels that can be drawn: a whole image file, or one frame of an atlas. `Pictures` holds those that
// came from files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/PixelRect.h"

namespace engine {

class Texture;

/// A part of a picture's outline, measured from the origin of its content: corners in order around it, which may
/// repeat the last for a triangle.
using OutlineQuad = std::array<Vec2, 4>;

struct Picture : Ref {
    ~Picture() override;

    /// As it was asked for.
    std::string name;
    /// With any transparent border that was trimmed away.
    Size size;
    /// The part of `size` that has pixels.
    Rect content;
    /// Where `content` lies on the texture, in texture coordinates.
    Rect region;
    /// Together they hold every pixel of the content that is not wholly transparent, so that drawing them fills less
    /// than the rectangle and shows the same. Empty where the rectangle is about as tight.
    std::vector<OutlineQuad> outline;
    /// Usually a page that many pictures share.
    Retained<Texture> texture;
    /// The room that it takes on a shared page, and gives back when it goes.
    std::optional<PixelRect> slot;
};

}  // namespace engine
