// Performs a score: plays its tracks, adds the room, closes the loop and sets the level.
#pragma once

#include "sound/Samples.h"

namespace bake::sound {

struct Score;

// No sample goes above this; the rest is left for the encoder, which overshoots a little.
constexpr float peakCeiling = 0.8F;

// Throws std::runtime_error when the score is silent.
Stereo perform(const Score& score);

}  // namespace bake::sound
