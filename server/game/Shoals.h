// Groups of fish, lined up outside the table so that they swim in holding their shape.
#pragma once

#include <vector>

#include "base/Random.h"
#include "game/Fish.h"

namespace server {

// One fish, or a few of its kind in file, in a wedge or in a cloud, on a course across the table.
std::vector<Fish> makeShoal(const Species& species, Random& random);

// A parade that fills the table. Successive numbers give different ones.
std::vector<Fish> makeFormation(int number, Random& random);

}  // namespace server
