// Puts events on the desktop's own queue, as a mouse, a keyboard and a window manager would. For whatever plays the
// game without hands. Positions are mouse positions.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/input/TextTarget.h"

namespace engine::simulate {

void pressMouse(Vec2 at);
void moveMouse(Vec2 to);
void releaseMouse(Vec2 at);

/// Down and up. `EditKey::cancel` is Escape.
void tapKey(EditKey key);
void type(std::string_view text);
void compose(std::string_view text);
void paste(const std::string& text);

void setMinimised(bool minimised);
void setFocused(bool focused);

}  // namespace engine::simulate
