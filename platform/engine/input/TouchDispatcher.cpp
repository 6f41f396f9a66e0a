#include "engine/input/TouchDispatcher.h"

#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Appends, in drawing order, the nodes that a touch at this point may be offered to.
void collectListeners(Node* node, Vec2 point, std::vector<Retained<Node>>& listeners) {
    if (!node || !node->isVisible()) return;
    if (node->clipsChildren() && !node->containsWorldPoint(point)) return;

    const auto& children = node->children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) collectListeners(*child, point, listeners);
    if (node->touchMode() != TouchMode::none) listeners.emplace_back(node);
    for (; child != children.end(); ++child) collectListeners(*child, point, listeners);
}

}  // namespace

void TouchDispatcher::begin(Vec2 location) {
    cancel();
    touch_ = {location, location, location};

    std::vector<Retained<Node>> listeners;
    collectListeners(Stage::get().runningScene(), location, listeners);
    collectListeners(Stage::get().overlay(), location, listeners);
    for (auto topmost = listeners.rbegin(); topmost != listeners.rend(); ++topmost) {
        Node* node = *topmost;
        if (!node->isOnStage() || !node->onTouchBegan(touch_)) continue;
        claimants_.emplace_back(node);
        if (node->touchMode() == TouchMode::swallow) break;
    }
}

void TouchDispatcher::move(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    // Even one that has left the stage: a cell that is dragged out of view still steers its table.
    for (Node* node : claimants_) {
        if (node) node->onTouchMoved(touch_);
    }
}

void TouchDispatcher::end(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    for (Node* node : std::exchange(claimants_, {})) {
        if (!node) continue;
        if (node->isOnStage() && node->isShown()) {
            node->onTouchEnded(touch_);
        } else {
            node->onTouchCancelled(touch_);
        }
    }
}

void TouchDispatcher::cancel() {
    for (Node* node : std::exchange(claimants_, {})) {
        if (node) node->onTouchCancelled(touch_);
    }
}

}  // namespace engine
