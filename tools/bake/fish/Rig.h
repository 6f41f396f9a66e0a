// A drawing taken apart for animation. Its viewBox is centred on the origin, and each top-level element is one part.
//
// On the root:
//   data-frames="16"          how many pictures one loop has
//   data-repeats="2"          how often the loop plays in one cycle of the game's animation
//   data-wave="10 2 250"      the ripple down the body: its sway at the tail, its sway at the head, its wavelength
//   data-tilt="-45"           degrees clockwise in the catalogue picture
// On a part, which hinges where the leading translate() of its transform puts it:
//   data-swing="20"           degrees to either side
//   data-stretch=".1 0"       the share by which it grows and shrinks, across and along
//   data-fade=".5"            the share of its opacity that comes and goes
//   data-lag=".4"             makes it supple: it is still at the hinge, and its tip trails by this much of a beat
//   data-beats="2"            beats in one loop
//   data-phase=".25"          how much of a beat it is ahead
//   data-pair=".5"            adds its mirror image, this much of a beat apart
//   data-solid="2"            shots hit it; its outline is cut across into this many convex pieces
#pragma once

#include <glm/vec2.hpp>

#include "svg/Definitions.h"

namespace bake {

/// Lengths are in the drawing's units, with y pointing down.
struct Rig {
    struct Motion {
        float swing = 0;
        glm::vec2 stretch{};
        float fade = 0;
        float lag = 0;
        int beats = 1;
        float phase = 0;
    };

    struct Part {
        /// A self-contained document that shows only this part.
        std::string svg;
        glm::vec2 hinge{};
        Motion motion;
        bool mirrored = false;
        int solidPieces = 0;
    };

    struct Wave {
        float tailSway = 0;
        float headSway = 0;
        float length = 1;
    };

    static Rig read(pugi::xml_node root, const Definitions& shared);

    /// A transparent picture centred on the origin, with room for whatever swings out of the viewBox.
    Image stage(float pixelsPerUnit) const;
    /// A part at rest on such a stage, not mirrored.
    Image render(const Part& part, float pixelsPerUnit) const;

    glm::vec2 size{};
    /// Pixels per unit in the game.
    float scale = 1;
    int frames = 0;
    int repeats = 1;
    float tilt = 0;
    Wave wave;
    /// From back to front.
    std::vector<Part> parts;
};

}  // namespace bake
