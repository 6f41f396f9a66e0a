/*
 * Draws each solid part at game scale, collects its solid pixels as sorted points, cuts them into
 * bands by height and wraps each band in a convex hull. The order of the points matters
 * throughout: the hull is built in sweeps over it, and the bands are found by binary search.
 * Hollows within a band are filled.
 */
#include "fish/Outline.h"

#include <algorithm>

#include "core/Error.h"

namespace bake {

namespace {

constexpr size_t mostCorners = 8;
constexpr int solidAlpha = 128;

/// Twice the triangle's area, positive where the way from a over b to c turns left.
int turnAt(glm::ivec2 a, glm::ivec2 b, glm::ivec2 c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

/// The solid pixels, from the bottom up and from left to right.
std::vector<glm::ivec2> solidPoints(const Image& image, bool mirrored) {
    std::vector<glm::ivec2> points;
    // A mirrored part is read from its far column backwards, so x still rises and the order holds.
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.alpha(mirrored ? image.width() - 1 - x : x, y) >= solidAlpha)
                points.emplace_back(x - image.width() / 2, image.height() / 2 - y);
    return points;
}

/// One side of the convex hull of sorted points, without its last corner.
template <class Iterator>
Polygon hullSide(Iterator first, Iterator last) {
    Polygon side;
    // A corner where the way turns right or runs straight is dropped, which leaves strictly left
    // turns.
    for (; first != last; ++first) {
        while (side.size() >= 2 && turnAt(side[side.size() - 2], side.back(), *first) <= 0) side.pop_back();
        side.push_back(*first);
    }
    // The sweep in the other direction starts with this corner, and it must not appear twice.
    if (!side.empty()) side.pop_back();
    return side;
}

void dropFlattestCorner(Polygon& polygon) {
    std::vector<int> areas;
    for (size_t corner = 0, count = polygon.size(); corner < count; ++corner)
        areas.push_back(turnAt(polygon[(corner + count - 1) % count], polygon[corner], polygon[(corner + 1) % count]));
    // Losing a corner cuts off just its triangle and leaves the polygon convex, so the smallest
    // triangle costs the least.
    polygon.erase(polygon.begin() + (std::ranges::min_element(areas) - areas.begin()));
}

Polygon wrap(const std::vector<glm::ivec2>& points) {
    Polygon hull = hullSide(points.begin(), points.end());
    std::ranges::copy(hullSide(points.rbegin(), points.rend()), std::back_inserter(hull));
    // Points on one line leave two corners, a single point none.
    if (hull.size() < 3) fail("a solid part is too thin to be hit");
    while (hull.size() > mostCorners) dropFlattestCorner(hull);
    return hull;
}

}  // namespace

std::vector<Polygon> traceOutline(const Rig& rig) {
    std::vector<Polygon> polygons;
    for (const Rig::Part& part : rig.parts) {
        if (part.solidPieces < 1) continue;
        const auto points = solidPoints(rig.render(part, rig.scale), part.mirrored);
        if (points.empty()) fail("a solid part cannot be seen");
        // Points from -30 to 30 in two pieces are cut at -30, 0 and 30. Neighbours share the row
        // at the cut, so no gap opens.
        const auto cut = [&](int piece) {
            return points.front().y + (points.back().y - points.front().y) * piece / part.solidPieces;
        };
        for (int piece = 0; piece < part.solidPieces; ++piece)
            polygons.push_back(wrap({std::ranges::lower_bound(points, cut(piece), {}, &glm::ivec2::y),
                                     std::ranges::upper_bound(points, cut(piece + 1), {}, &glm::ivec2::y)}));
    }
    if (polygons.empty()) fail("no part has data-solid, so the creature could never be hit");
    return polygons;
}

}  // namespace bake
