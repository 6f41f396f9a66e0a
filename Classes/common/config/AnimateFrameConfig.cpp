/*
 * Counts the frames of each loop from its atlas list in init(), pairs the count with a fixed cycle
 * time, and builds animations from that table on request. Before init() the table is empty, so a
 * fish's animation has no frames.
 */
#include "common/config/AnimateFrameConfig.h"

#include <array>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/Plist.h"
#include "engine/render/Pictures.h"

namespace {

constexpr std::array fishCycleTimes{
    1.33F, 1.33F, 1.33F, 1.33F, 1.33F, 1.33F, 1.33F, 1.33F, 1.33F, 1.33F,  // from 1000
    1.33F, 1.3F,  1.9F,  1.0F,  1.33F, 0.73F, 0.76F, 1.7F,  1.03F, 1.83F,  // from 1010
    1.0F,  0.8F,  1.0F,  2.0F,  2.0F,                                      // from 1020
};
// Ties the table to the key range, 25 entries for 1000 to 1024, so that key - firstFish stays
// inside it. A new fish needs both a time here and a higher lastFish.
static_assert(fishCycleTimes.size() == AnimateFrameConfig::lastFish - AnimateFrameConfig::firstFish + 1);

constexpr float vsCycleTime = 1;

int countFrames(std::string_view atlas) {
    const auto plist = engine::Plist::load(atlas);
    const int count = plist ? static_cast<int>((*plist)["frames"].items().size()) : 0;
    engine::logLine("frames->count() :%d ", count);
    return count;
}

}  // namespace

bool AnimateFrameConfig::init() {
    for (int key = firstFish; key <= lastFish; ++key) {
        animations_[key] = {countFrames(engine::formatted("animation/fish_%4d.plist", key)),
                            fishCycleTimes[key - firstFish]};
    }
    animations_[vsKey] = {countFrames("animation/vs.plist"), vsCycleTime};
    return true;
}

AnimateFrameConfig::AnimateFrameStruct AnimateFrameConfig::operator[](int key) const {
    const auto found = animations_.find(key);
    return found == animations_.end() ? AnimateFrameStruct{} : found->second;
}

engine::Action AnimateFrameConfig::fishAnimation(int modelId, float speed) const {
    const auto [frameCount, totalTime] = (*this)[modelId];
    std::vector<engine::Retained<engine::Picture>> frames;
    for (int i = 1; i <= frameCount; ++i) {
        // Picture numbers start at 1, so the second frame of model 1003 is "fish_1003_02.png".
        frames.emplace_back(engine::Pictures::get().frame(engine::formatted("fish_%04d_%02d.png", modelId, i)));
    }
    // Seconds per frame: a cycle of 1.33 with 10 frames at speed 2 gives 0.0665. The lower bound
    // of 1 avoids dividing by zero when there are no frames; the speed itself must not be 0.
    return engine::act::animate(std::move(frames), totalTime / static_cast<float>(std::max(frameCount, 1)) / speed);
}
