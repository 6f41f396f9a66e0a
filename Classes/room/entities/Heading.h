// Headings on the table: degrees counter-clockwise from the direction of x.
#pragma once

#include <cmath>

#include "engine/core/Geometry.h"

inline constexpr float headingUp = 90;

/// Between -270 and 90. No direction at all counts as up.
inline float headingOf(engine::Vec2 direction) {
    if (direction.x == 0) return direction.y < 0 ? -headingUp : headingUp;
    return engine::toDegrees(std::atan(direction.y / direction.x)) - (direction.x < 0 ? 180.F : 0.F);
}

/// Of length 1.
inline engine::Vec2 directionOf(float heading) {
    const double radians = heading * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

inline bool isFinite(engine::Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}
