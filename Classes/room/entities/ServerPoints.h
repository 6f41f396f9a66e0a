// Points on the table that the game server names. It may name any number, while what the table makes of a point (a
// fish's pace, a bullet's flight, the lightning from a bomb to its catch) costs in proportion to how far it lies.
#pragma once

#include "engine/core/Geometry.h"
#include "fish/FishProts.pb.h"

/// The window and, beyond each of its edges, twice its size: room for any fish to swim in from afar.
engine::Rect serverReach();

/// The point, brought within that reach. One that is not a number stays so, for the caller to refuse.
engine::Vec2 fromServer(float x, float y);

/// The route cut where it leaves that reach. A point beyond it moves along its leg to where the leg crosses the edge,
/// with the time at which the fish would cross, so that the fish keeps its pace and heading: a server sends routes that
/// end minutes away.
org::gameserver::prot::Fish withinReach(org::gameserver::prot::Fish fish);
