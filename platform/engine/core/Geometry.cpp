/*
 * Holds the longer arithmetic on rectangles, transforms and polygons, all of it free of shared
 * state.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Rectangles that do not meet give a size of zero rather than a negative one, so `isEmpty`
    // holds for the result.
    return {low, {std::max(0.F, high.x - low.x), std::max(0.F, high.y - low.y)}};
}

// All four corners are mapped, because under a rotation or a skew any of them may become the
// outermost.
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

double areaOf(std::span<const Vec2> polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        // The shoelace sum, in double to keep the precision of large products. A 4 by 3 rectangle
        // at the origin adds 0, 12, 12 and 0, and half of 24 is 12.
        twice += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    // The sum is negative for clockwise corners, so either order will do.
    return std::abs(twice) / 2;
}

Polygon clipped(std::span<const Vec2> convex, Vec2 normal, float reach) {
    Polygon kept;
    for (std::size_t i = 0; i < convex.size(); ++i) {
        const Vec2 &from = convex[i], &to = convex[(i + 1) % convex.size()];
        const float beyondFrom = glm::dot(normal, from) - reach, beyondTo = glm::dot(normal, to) - reach;
        if (beyondFrom <= 0) kept.push_back(from);
        // The edge crosses the cut, so the divisor cannot be zero. With -1 at one end and 3 at the
        // other, the new corner lies -1 / (-1 - 3), a quarter of the way along.
        if ((beyondFrom <= 0) != (beyondTo <= 0))
            kept.push_back(from + (to - from) * (beyondFrom / (beyondFrom - beyondTo)));
    }
    // A cut through a corner meets it twice; an edge of no length has no direction to cut along.
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3F; };
    // `unique` compares neighbours only, so the last and first corners are compared separately
    // below. A polygon that merely touches the cut may end as a single point.
    kept.erase(std::unique(kept.begin(), kept.end(), same), kept.end());
    while (kept.size() > 1 && same(kept.front(), kept.back())) kept.pop_back();
    return kept;
}

Vec2 direction(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

}  // namespace engine
