// One fish, swimming a straight line in table coordinates.
#pragma once

#include <algorithm>

#include "catalog/Catalog.h"
#include "game/Geometry.h"

namespace server {

struct Fish {
    int id = 0;  // given when it enters
    const Species* species = nullptr;
    Point position;
    Point velocity;  // pixels a second

    Point positionIn(float seconds) const { return position + velocity * seconds; }

    // How far outside the table it enters: out of sight if possible, but the client drops a fish that is further out
    // than its picture is wide.
    float entryMargin() const { return std::min(species->length * 0.55f, species->width * 0.92f); }
    bool isInView() const { return isOverTable(position, entryMargin()); }
    bool isGone() const { return !isOverTable(position, species->length) && velocity.dot(position - tableCentre) > 0; }
};

}  // namespace server
