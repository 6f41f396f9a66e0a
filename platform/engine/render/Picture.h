// A rectangle of pixels that can be drawn: a whole image file, or one frame of an atlas. `Pictures` holds those that
// came from files.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture;

struct Picture : Ref {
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
};

}  // namespace engine
