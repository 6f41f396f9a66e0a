// Which fish a net or an explosion catches.
#pragma once

#include <vector>

#include "base/Random.h"
#include "game/Fish.h"

namespace server {

// The fish share the shot, so that on average it returns the catalog's payback however many or whichever they are.
std::vector<Fish> caughtByNet(const std::vector<Fish>& touched, Random& random);

// The blast was part of the bomb's price. It is spent on the cheapest fish first, and sets off no other bomb.
std::vector<Fish> caughtByBlast(std::vector<Fish> touched, int blast, Random& random);

}  // namespace server
