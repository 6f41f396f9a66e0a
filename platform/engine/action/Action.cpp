/*
 * Runs a node's actions while their callbacks start and stop others: stopping only marks a run,
 * and the walk erases marked ones at its end.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

void RunningActions::start(Node& node, const Action& action, int tag) {
    runs_.push_back(std::make_unique<Run>(Run{action.newRun(), tag}));
    runs_.back()->behaviour->start(node);
}

void RunningActions::stop(int tag) {
    for (const auto& run : runs_) run->ended |= run->tag == tag;
}

void RunningActions::stopAll() {
    for (const auto& run : runs_) run->ended = true;
}

bool RunningActions::any() const {
    return std::any_of(runs_.begin(), runs_.end(), [](const auto& run) { return !run->ended; });
}

void RunningActions::advance(Node& node, float dt) {
    // NOLINTNEXTLINE(modernize-loop-convert): callbacks make the list grow
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        // The reference holds even when a callback makes the list reallocate, since the list
        // stores pointers. A newcomer lies past `count` and first advances in the next call.
        Run& run = *runs_[i];
        current_ = &run;
        if (!run.ended && run.behaviour->advance(node, dt) >= 0) run.ended = true;
    }
    current_ = nullptr;
    std::erase_if(runs_, [](const auto& run) { return run->ended; });
}

}  // namespace engine
