// Traces the solid parts of a Rig into the convex polygons that the physics engine can collide.
#pragma once

#include "fish/Rig.h"

namespace bake {

/// Three to eight corners, counter-clockwise, in pixels from the creature's centre with y pointing up.
using Polygon = std::vector<glm::ivec2>;

/// Throws if the rig has nothing solid.
std::vector<Polygon> traceOutline(const Rig& rig);

}  // namespace bake
