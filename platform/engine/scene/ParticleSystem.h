// A node that emits the particles of a property-list file from the moment it is on stage. They stay where they were
// born in the world, so an emitter that moves leaves a trail.
#pragma once

#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

class ParticleSystem : public Node {
public:
    /// Never null: from a missing file comes a system that is finished at once.
    static ParticleSystem* create(std::string_view file) { return make<ParticleSystem>(file); }

    explicit ParticleSystem(std::string_view file);

    std::size_t particleCount() const { return particles_.size(); }
    /// Those that are alive live on.
    void stopEmitting() { emitting_ = false; }
    bool isFinished() const { return !emitting_ && particles_.empty(); }
    /// Has it leave its parent when its last particle has died. Returns the system.
    ParticleSystem* removeWhenFinished();

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        Vec2 birthplace;
        /// From the birthplace, along the emitter's axes.
        Vec2 offset;
        Vec2 velocity;
        float age = 0;
        float lifespan;
        float radialAcceleration, tangentialAcceleration;
        float startSize, endSize;
        float startSpin, endSpin;
        glm::vec4 startColour, endColour;
    };

    void emit(float dt);
    Particle newParticle(Vec2 birthplace) const;
    void move(Particle& particle, float dt) const;

    const ParticleRecipe& recipe_;
    Retained<Picture> picture_;
    std::vector<Particle> particles_;
    std::optional<Vec2> lastPlace_;
    float elapsed_ = 0;
    /// The fraction of a particle that is due and not yet emitted.
    float owed_ = 0;
    bool emitting_ = true;
    bool removesItself_ = false;
};

}  // namespace engine
