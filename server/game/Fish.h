// One fish, swimming a straight line in table coordinates.
#pragma once

#include <algorithm>
#include <cmath>

#include "catalog/Catalog.h"
#include "game/Geometry.h"

namespace server {

// Between a fish's picture and the edge when it comes in: out of sight, and about to show.
constexpr float entryClearance = 2;

// Half the box that a picture of this kind fills when it swims along `heading`, which its length follows on the
// clients' screens.
inline Point reachAlong(const Species& species, Point heading) {
    const float speed = heading.length();
    if (!(speed > 0)) return Point{1, 1} * (std::max(species.length, species.width) / 2);
    const Point along{std::abs(heading.x) / speed, std::abs(heading.y) / speed};
    return {(along.x * species.length + along.y * species.width) / 2,
            (along.y * species.length + along.x * species.width) / 2};
}

struct Fish {
    int id = 0;  // given when it enters
    const Species* species = nullptr;
    Point position;
    Point velocity;  // pixels a second

    Point positionIn(float seconds) const { return position + velocity * seconds; }

    // Whether any of its picture is over the table, or within the clearance of it.
    bool isInView() const {
        const Point margin = reachAlong(*species, velocity) + Point{entryClearance, entryClearance};
        return std::abs(position.x - tableCentre.x) < tableCentre.x + margin.x &&
               std::abs(position.y - tableCentre.y) < tableCentre.y + margin.y;
    }
    bool isGone() const { return !isOverTable(position, species->length) && velocity.dot(position - tableCentre) > 0; }
};

}  // namespace server
