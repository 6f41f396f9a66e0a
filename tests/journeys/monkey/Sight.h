// What a monkey makes of the screen at one moment. It is good until the next frame.
#pragma once

#include <string>
#include <vector>

#include "common/Prelude.h"

struct Sight {
    struct Target {
        /// The same for the same thing whenever its window is open.
        std::string name;
        Rect area;
        bool scrolls;
    };

    Sight();

    /// What takes touches and lies under no window.
    std::vector<Target> targets;
    /// The topmost window or wait, if any.
    const Node* cover = nullptr;
    /// The classes of the scene and of its visible layers.
    std::vector<std::string> screens;
    /// Every visible text.
    std::string texts;

private:
    void look(Node* node, Rect view, std::string screen);
    void note(Node* node, const Rect& view, const std::string& screen);
};
