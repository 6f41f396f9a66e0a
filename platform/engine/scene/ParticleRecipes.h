// What the particle files say, each read once.
#pragma once

#include <glm/vec4.hpp>
#include <map>
#include <string>

#include "engine/core/Service.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Every particle draws its own value, up to `variance` away on either side.
template <class T>
struct Varied {
    T mean{};
    T variance{};
};

/// Times are in seconds, the angle counter-clockwise and the spins clockwise in degrees, colours from 0 to 1.
struct ParticleRecipe {
    std::string pictureFile;
    Blend blend = Blend::normal;
    std::size_t maxParticles = 0;
    /// Negative is for ever.
    float duration = 0;
    float emissionRate = 0;
    Vec2 gravity;
    Varied<Vec2> position;
    Varied<float> lifespan, angle, speed, radialAcceleration, tangentialAcceleration;
    Varied<float> startSize, endSize, startSpin, endSpin;
    Varied<glm::vec4> startColour, endColour;
};

class ParticleRecipes : public Service<ParticleRecipes> {
public:
    /// One that emits nothing, and a report, when the file is missing or corrupt.
    const ParticleRecipe& load(std::string_view file);

private:
    std::map<std::string, ParticleRecipe, std::less<>> recipes_;
};

}  // namespace engine
