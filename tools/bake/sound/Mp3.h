// The MP3 encoder.
#pragma once

#include "sound/Samples.h"

#include <string>

namespace bake::sound {

// The file's bytes. Its first frame records the exact length, so that a loop plays without a gap.
std::string encodeMp3(const Stereo& sound);

}  // namespace bake::sound
