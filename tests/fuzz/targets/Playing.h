// What the targets do to a running game between the things that they feed it.
#pragma once

#include <string_view>

#include "support/Driver.h"

/// Laid out like the usual window, and a sixteenth of the work to draw.
inline constexpr engine::Size fuzzWindow{284, 160};
/// An input's later lines are left out, to keep each run short.
inline constexpr int maxSteps = 80;

/// Wild input names pictures that do not exist, and writes more log than anyone could keep.
void stopWatching();

/// Carries out a player's step, and ignores any other:
///
///     wait SECONDS     tap PICTURE     tap TEXT     poke N (the Nth control or table cell on screen)
///     touch X Y        drag DX DY      type TEXT    back        draw
void play(Driver& game, std::string_view verb, std::string_view rest);

/// Leaves the scene for an empty one, and lets every web reply in.
void clearStage(Driver& game);
