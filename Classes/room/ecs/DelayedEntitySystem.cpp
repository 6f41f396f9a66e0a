/*
 * Adds up frame time until a delay is reached, lets the system run, then re-arms or stops it.
 */
#include "room/ecs/DelayedEntitySystem.h"

#include "room/ecs/World.h"

namespace ecs {

void DelayedEntitySystem::start(float delay) {
    initialTimeDelay_ = delay;
    elapsed_ = 0;
    running_ = true;
}

void DelayedEntitySystem::stop() {
    elapsed_ = 0;
    running_ = false;
}

bool DelayedEntitySystem::checkProcessing() {
    if (!running_) return false;
    elapsed_ += world().getDelta();
    return elapsed_ >= initialTimeDelay_;
}

void DelayedEntitySystem::processEntities(const Entities& entities) {
    processEntities(entities, elapsed_);
    // Time beyond the delay is not carried over: with a delay of 1 and frames of 0.4 it runs at
    // 1.2 and counts from 0 again.
    elapsed_ = 0;
    running_ = autoRepeat_;
}

void DelayedEntityProcessingSystem::processEntities(const Entities& entities, float elapsed) {
    for (int i = 0; i < entities.getCount(); ++i) processEntity(*entities.get(i), elapsed);
}

}  // namespace ecs
