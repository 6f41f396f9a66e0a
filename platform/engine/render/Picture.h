// A rectangle of pixels that can be drawn: a whole image file, or one frame of an atlas. `Pictures` holds those that
// came from files.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/PixelRect.h"

namespace engine {

class Texture;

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
    /// Usually a page that many pictures share.
    Retained<Texture> texture;
    /// The room that it takes on a shared page, and gives back when it goes.
    std::optional<PixelRect> slot;
};

}  // namespace engine
