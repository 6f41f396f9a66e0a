/*
 * Runs the enrolled nodes through three passes per frame. A node and its place in `nodes_` refer
 * to each other through `schedulerSlot_`, which every change to the list must keep in step.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

Scheduler::~Scheduler() {
    for (Node* node : nodes_) {
        if (node) node->schedulerSlot_.reset();
    }
}

void Scheduler::advance(float dt) {
    dropIdleNodes();
    // The count is fixed before the passes, so nodes enrolled by a callback wait for the next
    // frame. Indices survive the list growing, and `Retained` holds the node during its step.
    const auto forEachOnStage = [this, count = nodes_.size()](auto step) {
        for (std::size_t i = 0; i < count; ++i) {
            if (const Retained<Node> node = nodes_[i]; node && node->isOnStage()) step(*node);
        }
    };
    forEachOnStage([dt](Node& node) { node.actions_.advance(node, dt); });
    forEachOnStage([dt](Node& node) {
        if (node.wantsUpdates_) node.update(dt);
    });
    forEachOnStage([dt](Node& node) { node.timers_.advance(dt); });
}

void Scheduler::enrol(Node& node) {
    if (node.schedulerSlot_) return;
    node.schedulerSlot_ = nodes_.size();
    nodes_.push_back(&node);
}

void Scheduler::forget(Node& node) {
    nodes_[*node.schedulerSlot_] = nullptr;
    node.schedulerSlot_.reset();
}

void Scheduler::dropIdleNodes() {
    for (Node* node : nodes_) {
        if (node && !node->wantsUpdates_ && node->actions_.isEmpty() && node->timers_.isEmpty()) forget(*node);
    }
    std::erase(nodes_, nullptr);
    for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->schedulerSlot_ = i;
}

}  // namespace engine
