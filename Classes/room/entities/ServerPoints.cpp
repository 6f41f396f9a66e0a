#include "room/entities/ServerPoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/render/Window.h"

using namespace engine;
using org::gameserver::prot::Route;

namespace {

constexpr float windowsBeyondEachEdge = 2;

/// Where the way from `from` to `to` first comes within the reach, by the clipping of a line to a rectangle: how far
/// along, and the edge that it crosses there. None when it never comes within; no edge when it starts within.
struct Entry {
    double along = 0;
    std::optional<std::pair<int, double>> edge;
};

std::optional<Entry> entryInto(const Route& from, const Route& to, const Rect& reach) {
    Entry entry;
    double leaves = 1;
    const std::array<std::array<double, 4>, 2> axes{
        {{from.x(), to.x(), reach.left(), reach.right()}, {from.y(), to.y(), reach.bottom(), reach.top()}}};
    for (int axis = 0; axis < 2; ++axis) {
        const auto [at, towards, low, high] = axes[axis];
        const double way = towards - at;
        if (way == 0) {
            if (at < low || at > high) return std::nullopt;
            continue;
        }
        const double first = (low - at) / way;
        const double second = (high - at) / way;
        if (std::min(first, second) > entry.along) entry = {std::min(first, second), {{axis, way > 0 ? low : high}}};
        leaves = std::min(leaves, std::max(first, second));
    }
    if (!(entry.along <= leaves)) return std::nullopt;
    return entry;
}

}  // namespace

Rect serverReach() {
    const Size window = windowSize();
    return {{-window.width * windowsBeyondEachEdge, -window.height * windowsBeyondEachEdge},
            window * (1 + 2 * windowsBeyondEachEdge)};
}

Vec2 fromServer(float x, float y) {
    const Rect reach = serverReach();
    // A number that is not one fails both comparisons of the clamp, and stays as it was.
    return {std::clamp(x, reach.left(), reach.right()), std::clamp(y, reach.bottom(), reach.top())};
}

org::gameserver::prot::Fish withinReach(org::gameserver::prot::Fish fish) {
    const Rect reach = serverReach();
    for (int index = 0; index < fish.routes_size(); ++index) {
        // The first point moves towards the second; the others towards the one before them, which is within by now.
        const int neighbour = index == 0 ? 1 : index - 1;
        Route& point = *fish.mutable_routes(index);
        const std::optional<Entry> entry =
            neighbour < fish.routes_size() ? entryInto(point, fish.routes(neighbour), reach) : std::nullopt;
        if (entry && entry->edge) {
            const Route& towards = fish.routes(neighbour);
            const auto along = [&](double from, double to) { return from + entry->along * (to - from); };
            std::array<double, 2> crossing{along(point.x(), towards.x()), along(point.y(), towards.y())};
            // Exactly on the edge, since the way may be far longer than a float can tell apart.
            crossing[entry->edge->first] = entry->edge->second;
            point.set_x(static_cast<float>(crossing[0]));
            point.set_y(static_cast<float>(crossing[1]));
            point.set_millistime(std::llround(
                along(static_cast<double>(point.millistime()), static_cast<double>(towards.millistime()))));
        }
        const Vec2 within = fromServer(point.x(), point.y());
        point.set_x(within.x);
        point.set_y(within.y);
    }
    return fish;
}
