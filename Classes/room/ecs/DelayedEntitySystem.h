// Systems that run when a delay has passed, once or again and again. The system manager owns them.
#pragma once

#include "room/ecs/EntitySystem.h"

namespace ecs {

class DelayedEntitySystem : public EntitySystem {
public:
    void start(float delay);
    void stop();
    /// Makes it due at the next `process`.
    void runNow() { elapsed_ = initialTimeDelay_; }
    void setAutoRepeat(bool repeats) { autoRepeat_ = repeats; }

    bool isRunning() const { return running_; }
    float getInitialTimeDelay() const { return initialTimeDelay_; }
    float getRemainingTime() const { return running_ ? initialTimeDelay_ - elapsed_ : 0; }

protected:
    using EntitySystem::EntitySystem;

    bool checkProcessing() override;
    void processEntities(const Entities& entities) override;
    virtual void processEntities(const Entities& entities, float elapsed) = 0;

private:
    float initialTimeDelay_ = 0;
    float elapsed_ = 0;
    bool running_ = false;
    bool autoRepeat_ = false;
};

class DelayedEntityProcessingSystem : public DelayedEntitySystem {
protected:
    using DelayedEntitySystem::DelayedEntitySystem;
    using DelayedEntitySystem::processEntities;

    void processEntities(const Entities& entities, float elapsed) override;
    virtual void processEntity(Entity& entity, float elapsed) = 0;
};

}  // namespace ecs
