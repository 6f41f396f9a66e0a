// The outline through which a picture is drawn: one or two convex pieces, each the rectangle with its corners cut off,
// that leave out most of the fully transparent pixels around a shape that is not a rectangle. Each picture holds its
// own.
#pragma once

#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Picture.h"

namespace engine {

/// For the picture that the image makes, whose content is the image's visible bounds. Every pixel that is not wholly
/// transparent lies inside it, a pixel away from its edge, so that filtering reads nothing that the pieces leave out.
std::vector<OutlineQuad> outlineOf(const Image& image);

}  // namespace engine
