// A short message that floats over whatever scene is running and goes by itself. It takes no touches.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace kits {

class Toast : public engine::Node {
public:
    /// Takes the place of the one that is showing.
    static void show(const std::string& text, float seconds = 2);

    Toast(const std::string& text, float seconds);
};

}  // namespace kits
