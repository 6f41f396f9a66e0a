// Bakes the rigged drawings under art/fish.
//
// MODEL-name.svg becomes the swimming loop animation/fish_MODEL.plist, the catalogue picture and a body in the shape
// definitions. vs.svg is the duel on the match room's card, and anatomy.svg holds what the drawings share.
#pragma once

#include "core/Plan.h"

namespace bake {

void planFish(Plan& plan);

}  // namespace bake
