// What a finger and a key look like to a node.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// Points are in world space: design units from the window's lower left.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class TouchMode {
    none,
    /// Nodes drawn below are offered the touch as well.
    share,
    /// A touch that the node claims goes no further.
    swallow,
    /// Swallows too, and while the node is shown, nothing drawn above it but its own descendants is offered a touch:
    /// a window over part of a screen leaves nothing else there to tap.
    modal,
};

enum class KeyCode { other = 0, back = 6 };

}  // namespace engine
