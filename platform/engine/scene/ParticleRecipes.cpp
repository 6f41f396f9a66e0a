/*
 * Turns a particle property list into a `ParticleRecipe` and keeps it by file name, so that a
 * second request does no file work. `load` looks in the map first, then parses through
 * `readRecipe`, and falls back to one shared empty recipe. The references it hands out stay good
 * while others are added, because a `std::map` does not move its elements.
 */
#include "engine/scene/ParticleRecipes.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Missing.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/Pictures.h"

namespace engine {
namespace {

constexpr float particleLimit = 10'000;

// A short list is filled up with zeros and a long one cut: 1, 0.5 becomes 1, 0.5, 0, 0, which has
// no alpha.
glm::vec4 toColour(const Plist& value) {
    auto parts = value.numbers();
    parts.resize(4);
    return glm::clamp(glm::vec4{parts[0], parts[1], parts[2], parts[3]}, 0.F, 1.F);
}

// A picture next to the particle file wins; otherwise the name is passed on as written.
std::string findPicture(std::string_view file, const std::string& name) {
    const std::string beside = pathBeside(file, name);
    return Files::get().exists(beside) ? beside : name;
}

ParticleRecipe readRecipe(std::string_view file, const Plist& plist) {
    const auto number = [&](const std::string& key) {
        return Varied<float>{plist[key].number(), plist[key + "Variance"].number()};
    };
    const auto colour = [&](const std::string& key) {
        return Varied<glm::vec4>{toColour(plist[key]), toColour(plist[key + "Variance"])};
    };
    // Clamped before the cast to `std::size_t` below, since converting a negative float to an
    // unsigned type is undefined.
    const float count = std::clamp(plist["maxParticles"].number(), 0.F, particleLimit);
    const float lifespan = plist["lifespan"].number();

    return {.pictureFile = findPicture(file, plist["textureFileName"].text()),
            .blend = plist["additive"].flag() ? Blend::additive : Blend::normal,
            .maxParticles = static_cast<std::size_t>(count),
            .duration = plist["duration"].number(),
            .emissionRate = std::max(0.F, plist["emissionRate"].number(lifespan > 0 ? count / lifespan : 0)),
            .gravity = {plist["gravityX"].number(), plist["gravityY"].number()},
            .position = {{}, plist["positionVariance"].point()},
            .lifespan = number("lifespan"),
            .angle = number("angle"),
            .speed = number("speed"),
            .radialAcceleration = number("radialAcceleration"),
            .tangentialAcceleration = number("tangentialAcceleration"),
            .startSize = number("startSize"),
            .endSize = number("endSize"),
            .startSpin = number("startSpin"),
            .endSpin = number("endSpin"),
            .startColour = colour("startColour"),
            .endColour = colour("endColour")};
}

}  // namespace

const ParticleRecipe& ParticleRecipes::load(std::string_view file) {
    if (const auto found = recipes_.find(file); found != recipes_.end()) return found->second;
    // Only a successful read is stored, so a file that failed is tried and reported again at the
    // next request.
    if (const auto plist = Plist::load(file)) return recipes_[std::string{file}] = readRecipe(file, *plist);

    static const ParticleRecipe nothing;
    reportMissing("particles", file);
    return nothing;
}

}  // namespace engine
