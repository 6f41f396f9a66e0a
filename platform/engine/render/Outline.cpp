#include "engine/render/Outline.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <iterator>

namespace engine {
namespace {

/// A piece is drawn as a fan of triangles from its first corner, each of which the software rasteriser sets up on its
/// own and shades the blocks of pixels along its edges in full, so a piece has few corners of its own and a picture two
/// pieces: at most eight quads, with the corners that two pieces share.
constexpr std::size_t mostCorners = 8;
/// Of the content's rectangle, that a cut must leave out to be worth its corner.
constexpr double leastCut = 0.01;
/// Of the content's rectangle, that two pieces must leave out beyond one to be worth the seam between them.
constexpr double leastSplitGain = 0.1;
/// The places, across the longer side, where a picture may be split in two.
constexpr int bands = 16;
/// The directions, between those of a corner's two edges, along which it may be cut.
constexpr int slopes = 16;

/// The columns, from first to end, that a row of the content needs.
struct Span {
    int first = INT_MAX;
    int end = INT_MIN;

    void take(Span other) {
        first = std::min(first, other.first);
        end = std::max(end, other.end);
    }
    bool isEmpty() const { return first >= end; }
};

/// Measured from the content's left and grown by a pixel across and up and down, as filtering reads that far.
std::vector<Span> spansOf(const Image& image, const PixelRect& content) {
    std::vector<Span> spans(static_cast<std::size_t>(content.height));
    for (int y = content.y; y < content.bottom(); ++y) {
        const Colour* row = &image.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width())];
        int first = content.x, end = content.right();
        while (first < end && row[first].a == 0) ++first;
        while (first < end && row[end - 1].a == 0) --end;
        if (first == end) continue;
        const Span grown{std::max(first - 1, content.x) - content.x, std::min(end + 1, content.right()) - content.x};
        for (int near = std::max(y - 1, content.y); near < std::min(y + 2, content.bottom()); ++near) {
            spans[static_cast<std::size_t>(near - content.y)].take(grown);
        }
    }
    return spans;
}

/// The ends of each level between rows of needed pixels that lie in the area, measured like the content, from its lower
/// left: from the bottom up, and the left end first. Points between them can be no corner of a piece.
Polygon endsIn(const std::vector<Span>& spans, const Rect& area) {
    Polygon ends;
    const auto take = [&ends](float left, float right, float level) {
        if (!ends.empty() && ends.back().y == level) {
            ends.end()[-2].x = std::min(ends.end()[-2].x, left);
            ends.back().x = std::max(ends.back().x, right);
        } else {
            ends.insert(ends.end(), {{left, level}, {right, level}});
        }
    };
    for (std::size_t row = spans.size(); row-- > 0;) {
        const auto top = static_cast<float>(spans.size() - row);
        if (top - 1 < area.origin.y || top > area.top()) continue;
        const float left = std::max(static_cast<float>(spans[row].first), area.origin.x);
        const float right = std::min(static_cast<float>(spans[row].end), area.right());
        if (left >= right) continue;
        take(left, right, top - 1);
        take(left, right, top);
    }
    return ends;
}

float turn(Vec2 from, Vec2 via, Vec2 to) {
    return (via.x - from.x) * (to.y - from.y) - (via.y - from.y) * (to.x - from.x);
}

/// Of points in order from the bottom up, and from left to right where they are level.
Polygon hullOf(Polygon points) {
    if (points.size() < 3) return points;
    Polygon hull;
    for (const bool lower : {true, false}) {
        const std::size_t start = hull.size();
        for (const Vec2& point : points) {
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        if (lower) std::ranges::reverse(points);
    }
    return hull;
}

Vec2 outwardOf(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2{to.y - from.y, from.x - to.x});
}

/// The area with its corners cut off, one at a time where a line past the hull leaves out most.
Polygon cutAround(const Polygon& hull, const Rect& area) {
    const double least = leastCut * area.size.width * area.size.height;
    const auto corners = area.corners();
    Polygon piece{corners.begin(), corners.end()};
    while (piece.size() < mostCorners) {
        Polygon best = piece;
        for (std::size_t corner = 0; corner < piece.size(); ++corner) {
            const Vec2 before = outwardOf(piece[(corner + piece.size() - 1) % piece.size()], piece[corner]);
            const Vec2 after = outwardOf(piece[corner], piece[(corner + 1) % piece.size()]);
            for (int slope = 1; slope < slopes; ++slope) {
                const float share = static_cast<float>(slope) / slopes;
                const Vec2 normal = glm::normalize(before * (1 - share) + after * share);
                float reach = -INFINITY;
                for (const Vec2& point : hull) reach = std::max(reach, glm::dot(normal, point));
                Polygon cut = clipped(piece, normal, reach);
                if (cut.size() >= 3 && areaOf(cut) < areaOf(best)) best = std::move(cut);
            }
        }
        if (areaOf(piece) - areaOf(best) < least) break;
        piece = std::move(best);
    }
    return piece;
}

/// Empty where no pixel is needed.
Polygon pieceFor(const std::vector<Span>& spans, const Rect& area) {
    const Polygon ends = endsIn(spans, area);
    return ends.empty() ? Polygon{} : cutAround(hullOf(ends), area);
}

/// The rectangle cut in two at a whole pixel across its longer side, `band` sixteenths along it.
std::array<Rect, 2> halvesOf(Size size, int band) {
    if (size.height >= size.width) {
        const float cut = std::round(size.height * static_cast<float>(band) / bands);
        return {Rect{{0, 0}, {size.width, cut}}, Rect{{0, cut}, {size.width, size.height - cut}}};
    }
    const float cut = std::round(size.width * static_cast<float>(band) / bands);
    return {Rect{{0, 0}, {cut, size.height}}, Rect{{cut, 0}, {size.width - cut, size.height}}};
}

/// Where two pieces meet, each takes the other's corners on the line between them, so that both have the same edges
/// there and the rasteriser leaves no pixel between them. The other has at most two there, as it is convex. Meeting
/// along one edge from the lowest end of either to the highest instead saves those corners but fills more pixels.
void shareCorners(Polygon& piece, const Polygon& other, const std::function<bool(Vec2)>& isOnLine) {
    Polygon theirs;
    std::copy_if(other.begin(), other.end(), std::back_inserter(theirs), isOnLine);
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3F; };
    // A corner that both have must be the same to the last bit.
    for (Vec2& corner : piece) {
        const auto match = std::find_if(theirs.begin(), theirs.end(), [&](Vec2 their) { return same(their, corner); });
        if (isOnLine(corner) && match != theirs.end()) corner = *match;
    }
    Polygon shared;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vec2 from = piece[i], to = piece[(i + 1) % piece.size()];
        shared.push_back(from);
        if (!isOnLine(from) || !isOnLine(to)) continue;
        const Vec2 along = to - from;
        const auto reach = [&](Vec2 corner) { return glm::dot(corner - from, along); };
        Polygon between;
        std::copy_if(theirs.begin(), theirs.end(), std::back_inserter(between), [&](Vec2 corner) {
            return !same(corner, from) && !same(corner, to) && reach(corner) > 0 &&
                   reach(corner) < glm::dot(along, along);
        });
        std::sort(between.begin(), between.end(), [&](Vec2 a, Vec2 b) { return reach(a) < reach(b); });
        shared.insert(shared.end(), between.begin(), between.end());
    }
    // A fan from a corner on the line would have triangles of no area along it.
    const auto offLine = std::find_if_not(shared.begin(), shared.end(), isOnLine);
    if (offLine != shared.end()) std::rotate(shared.begin(), offLine, shared.end());
    piece = std::move(shared);
}

}  // namespace

std::vector<OutlineQuad> outlineOf(const Image& image) {
    const PixelRect content = image.visibleBounds();
    const Size size{static_cast<float>(content.width), static_cast<float>(content.height)};
    const std::vector<Span> spans = spansOf(image, content);

    std::vector<Polygon> pieces{pieceFor(spans, {{}, size})};
    // The halves' hulls, which take little time to find, tell where a cut is best.
    const auto hullArea = [&spans](const Rect& area) { return areaOf(hullOf(endsIn(spans, area))); };
    int split = 0;
    double tightest = INFINITY;
    for (int band = 1; band < bands; ++band) {
        const auto [first, second] = halvesOf(size, band);
        if (first.isEmpty() || second.isEmpty()) continue;
        if (const double area = hullArea(first) + hullArea(second); area < tightest) {
            tightest = area;
            split = band;
        }
    }
    if (split) {
        const auto [first, second] = halvesOf(size, split);
        std::vector<Polygon> halves{pieceFor(spans, first), pieceFor(spans, second)};
        if (areaOf(pieces[0]) - areaOf(halves[0]) - areaOf(halves[1]) >= leastSplitGain * size.width * size.height) {
            const bool acrossRows = first.right() == size.width;
            const float line = acrossRows ? first.top() : first.right();
            const auto isOnLine = [&](Vec2 corner) { return (acrossRows ? corner.y : corner.x) == line; };
            shareCorners(halves[0], halves[1], isOnLine);
            shareCorners(halves[1], halves[0], isOnLine);
            pieces = std::move(halves);
        }
    }

    std::vector<OutlineQuad> quads;
    if (pieces.size() == 1 && pieces[0].size() <= 4) return quads;
    for (const Polygon& piece : pieces) {
        forEachQuadOfFan(piece, [&quads](const OutlineQuad& quad) { quads.push_back(quad); });
    }
    return quads;
}

}  // namespace engine
