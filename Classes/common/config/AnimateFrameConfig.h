// How many frames each swimming loop has and how long it lasts. The global state has one for the lobby, and the
// room's `FishGameData` another.
#pragma once

#include <map>

#include "engine/action/Action.h"

class AnimateFrameConfig {
public:
    struct AnimateFrameStruct {
        int frameCount = 0;
        /// Seconds for one cycle.
        float totalTime = 0;
    };

    /// A fish's key is its model id. The duel emblem follows the last fish.
    static constexpr int firstFish = 1000, lastFish = 1024, vsKey = 1025;

    /// Always true: an animation whose atlas cannot be read has no frames.
    bool init();

    /// All zero for an unknown key.
    AnimateFrameStruct operator[](int key) const;

    /// One cycle of a fish's loop, from the loaded atlases, for a sprite to run.
    engine::Action fishAnimation(int modelId, float speed = 1) const;

private:
    std::map<int, AnimateFrameStruct> animations_;
};
