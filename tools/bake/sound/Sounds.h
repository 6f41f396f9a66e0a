// Bakes the scores under art/sound into MP3 files.
#pragma once

#include "core/Plan.h"

namespace bake {

void planSounds(Plan& plan);

}  // namespace bake
