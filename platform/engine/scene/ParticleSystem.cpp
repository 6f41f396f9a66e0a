/*
 * Simulates and draws the particles of one recipe. Each `update` moves the living, erases the
 * expired, emits new ones and only then checks whether the system is finished; `draw` reads the
 * result without changing it. A particle keeps its birthplace in world space and its offset along
 * the emitter's axes, and `draw` joins the two.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <glm/common.hpp>
#include <random>

#include "engine/render/Pictures.h"
#include "engine/scene/ParticleRecipes.h"

namespace engine {
namespace {

// A mean of 10 with a variance of 2 gives 8 to 12. All systems share the generator, which starts
// from its default seed, so the sequence is the same in every run.
float pick(Varied<float> range) {
    static std::minstd_rand generator;
    return range.mean + range.variance * std::uniform_real_distribution<float>{-1, 1}(generator);
}

template <glm::length_t parts>
glm::vec<parts, float> pick(const Varied<glm::vec<parts, float>>& range) {
    glm::vec<parts, float> value;
    for (glm::length_t i = 0; i < parts; ++i) value[i] = pick({range.mean[i], range.variance[i]});
    return value;
}

Colour toColour(glm::vec4 level) {
    const glm::ivec4 bytes = glm::clamp(level, 0.F, 1.F) * 255.F;
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : recipe_(ParticleRecipes::get().load(file)) {
    if (recipe_.maxParticles > 0) picture_ = Pictures::get().load(recipe_.pictureFile);
    particles_.reserve(recipe_.maxParticles);
}

ParticleSystem* ParticleSystem::removeWhenFinished() {
    removesItself_ = true;
    return this;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Forgets where the emitter stood before, or the first births after a return would be strewn
    // between the old place and the new.
    lastPlace_.reset();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : particles_) move(particle, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (emitting_) emit(dt);
    if (removesItself_ && isFinished()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    // The last step is cut to the time that is left: with a duration of 1 and 0.98 elapsed, a `dt`
    // of 0.05 becomes 0.02. A negative duration never ends, and one of zero ends in the first
    // update.
    if (recipe_.duration >= 0 && elapsed_ + dt >= recipe_.duration) {
        dt = recipe_.duration - elapsed_;
        emitting_ = false;
    }
    elapsed_ += dt;
    const float room = static_cast<float>(recipe_.maxParticles - particles_.size());
    // Limiting the debt to the free room keeps the count within `maxParticles`, so the unsigned
    // subtraction above cannot wrap. A full system saves up no births for later.
    owed_ = std::min(owed_ + recipe_.emissionRate * dt, room);

    // Births are spread along the way that the emitter came, or a fast one would leave clumps.
    const Vec2 place = toWorld({});
    // On the first frame there is no last place, and both ends are the present one.
    const Vec2 cameFrom = std::exchange(lastPlace_, place).value_or(place);
    // With 2.5 owed, the births fall 0.6 and 0.2 of the way back to the last place, and 0.5 is
    // carried to the next frame.
    for (const float due = owed_; owed_ >= 1; --owed_) {
        particles_.push_back(newParticle(glm::mix(place, cameFrom, (owed_ - 1) / due)));
    }
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) const {
    // Keeps the lifespan above zero, because `draw` divides by it.
    constexpr float shortestLife = 0.001F;
    return {.birthplace = birthplace,
            .offset = pick(recipe_.position),
            .velocity = direction(pick(recipe_.angle)) * pick(recipe_.speed),
            .lifespan = std::max(pick(recipe_.lifespan), shortestLife),
            .radialAcceleration = pick(recipe_.radialAcceleration),
            .tangentialAcceleration = pick(recipe_.tangentialAcceleration),
            .startSize = pick(recipe_.startSize),
            .endSize = pick(recipe_.endSize),
            .startSpin = pick(recipe_.startSpin),
            .endSpin = pick(recipe_.endSpin),
            .startColour = pick(recipe_.startColour),
            .endColour = pick(recipe_.endColour)};
}

void ParticleSystem::move(Particle& particle, float dt) const {
    const float distance = glm::length(particle.offset);
    // At the birthplace itself no direction is outwards, so only gravity acts.
    const Vec2 outwards = distance > 0 ? particle.offset / distance : Vec2{};
    particle.velocity += dt * (recipe_.gravity + outwards * particle.radialAcceleration +
                               turnedLeft(outwards) * particle.tangentialAcceleration);
    particle.offset += particle.velocity * dt;
    particle.age += dt;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    if (!picture_) return;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifespan;
        const float size = std::max(0.F, glm::mix(particle.startSize, particle.endSize, life));
        // Spins are clockwise and `direction` counts counter-clockwise, hence the minus.
        const Vec2 across = size * direction(-glm::mix(particle.startSpin, particle.endSpin, life));
        // The emitter's present turn and scale apply to the offset, but the origin is the
        // birthplace, so moving the emitter does not drag living particles along.
        const Transform fromBirthplace{
            toWorld.a, toWorld.b, toWorld.c, toWorld.d, particle.birthplace.x, particle.birthplace.y};
        renderer.drawPicture(
            *picture_, {{-0.5, -0.5}, {1, 1}}, fromBirthplace * Transform::along(across, particle.offset),
            toColour(glm::mix(particle.startColour, particle.endColour, life)) * tint(), recipe_.blend);
    }
}

}  // namespace engine
