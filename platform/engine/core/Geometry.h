// Points, sizes, rectangles and transforms in design units, with y pointing up.
#pragma once

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>
#include <span>
#include <type_traits>
#include <vector>

namespace engine {

using Vec2 = glm::vec2;

/// Layouts mix whole and fractional numbers freely.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    /// The point at the given fractions of the width and the height.
    Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    float left() const { return origin.x; }
    float right() const { return origin.x + size.width; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.height; }
    Vec2 centre() const { return origin + size.centre(); }
    bool isEmpty() const { return !(size.width > 0 && size.height > 0); }
    bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    /// Counter-clockwise from the origin.
    std::array<Vec2, 4> corners() const { return {origin, {right(), bottom()}, {right(), top()}, {left(), top()}}; }
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// The nine usual anchor points.
struct Anchor {
    static inline const Vec2 topLeft{0, 1}, top{0.5, 1}, topRight{1, 1};
    static inline const Vec2 left{0, 0.5}, centre{0.5, 0.5}, right{1, 0.5};
    static inline const Vec2 bottomLeft{0, 0}, bottom{0.5, 0}, bottomRight{1, 0};
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Turns and scales the x axis onto `axis`, then moves to `origin`.
    static Transform along(Vec2 axis, Vec2 origin) { return {axis.x, axis.y, -axis.y, axis.x, origin.x, origin.y}; }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;
    /// Not finite for a map that flattens the plane, so that no point lies inside a node scaled to nothing.
    Transform inverse() const;

    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// The unit vector that many degrees counter-clockwise from the x axis.
Vec2 direction(float degrees);

inline Vec2 turnedLeft(Vec2 v) {
    return {-v.y, v.x};
}

/// Corners in order around it.
using Polygon = std::vector<Vec2>;

double areaOf(std::span<const Vec2> polygon);
/// The part of a convex polygon where the distance along the normal is at most `reach`, with each corner once where a
/// cut goes through it.
Polygon clipped(std::span<const Vec2> convex, Vec2 normal, float reach);

/// Hands on a convex polygon as the fan of triangles from its first corner, two to a quad, the last of which repeats
/// its last corner where the triangles are odd.
template <class Take>
void forEachQuadOfFan(std::span<const Vec2> convexCorners, Take take) {
    const std::size_t count = convexCorners.size();
    for (std::size_t i = 1; i + 1 < count; i += 2) {
        take(std::array{convexCorners[0], convexCorners[i], convexCorners[i + 1],
                        convexCorners[std::min(i + 2, count - 1)]});
    }
}

}  // namespace engine
