// The rounded, shaded rectangle that the share view and the toast are built of. The kit has no picture files.
#pragma once

#include "engine/scene/Node.h"

namespace kits {

struct PlateStyle {
    engine::Colour top;
    engine::Colour bottom;
    engine::Colour rim;
    float radius = 18;
};

/// Anchored at its centre.
engine::Node* plate(engine::Size size, const PlateStyle& style);

}  // namespace kits
