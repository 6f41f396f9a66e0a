// Poses a Rig. Each part is drawn only once; a pose asks, for every pixel, which point of each part has moved there.
// That lets fins and tentacles bend, and costs far less than drawing every frame from its SVG.
#pragma once

#include <glm/vec4.hpp>

#include "fish/Rig.h"

namespace bake {

class Puppet {
public:
    /// The rig must outlive the puppet.
    Puppet(const Rig& rig, float pixelsPerUnit);

    /// The loop runs from time 0 to 1. The turn is clockwise, in radians.
    Image pose(float time, float turn = 0) const;

private:
    struct Limb {
        const Rig::Part* part;
        Image picture;
        /// The picture's box in the drawing's units.
        glm::vec2 low;
        glm::vec2 high;
        /// From the hinge to the farthest point.
        float reach;
        /// No point of the limb moves farther than this.
        float travel;
    };

    Limb cutOut(const Rig::Part& part) const;
    glm::vec2 beforeWave(glm::vec2 point, float time) const;
    glm::vec4 colourOf(const Limb& limb, glm::vec2 point, float time) const;

    const Rig& rig_;
    float pixelsPerUnit_;
    std::vector<Limb> limbs_;
};

}  // namespace bake
