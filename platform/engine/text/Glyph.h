// The picture of one character, and where it lies from the pen on the baseline.
#pragma once

#include "engine/render/Picture.h"

namespace engine {

struct Glyph {
    /// Null for a character without ink.
    Retained<Picture> picture;
    /// Of the picture's lower left corner, in its pixels.
    Vec2 offset;
};

}  // namespace engine
