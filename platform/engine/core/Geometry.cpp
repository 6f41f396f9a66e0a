#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    return {low, {std::max(0.F, high.x - low.x), std::max(0.F, high.y - low.y)}};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 p = apply(rect.origin);
    const Vec2 q = apply({rect.right(), rect.bottom()});
    const Vec2 r = apply({rect.left(), rect.top()});
    const Vec2 s = apply({rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Transform Transform::inverse() const {
    const float k = 1 / (a * d - b * c);
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Vec2 direction(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

}  // namespace engine
