#include "engine/input/TouchDispatcher.h"

#include <algorithm>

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

bool isInside(const Node* node, const Node* ancestor) {
    for (; node; node = node->parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

/// Leaves out what is drawn above the topmost modal node but is no part of it.
void keepToTheModal(std::vector<Retained<Node>>& listeners) {
    const auto modal = std::find_if(listeners.rbegin(), listeners.rend(),
                                    [](const Node* node) { return node->touchMode() == TouchMode::modal; });
    if (modal == listeners.rend()) return;
    const Node* window = *modal;
    const auto above = modal.base();
    listeners.erase(
        std::remove_if(above, listeners.end(), [window](const Node* node) { return !isInside(node, window); }),
        listeners.end());
}

}  // namespace

void TouchDispatcher::begin(Vec2 location) {
    cancel();
    touch_ = {location, location, location};

    std::vector<Retained<Node>> listeners;
    collectListeners(Stage::get().runningScene(), location, listeners);
    keepToTheModal(listeners);
    // The overlay lies above every window of the scene.
    collectListeners(Stage::get().overlay(), location, listeners);
    for (auto topmost = listeners.rbegin(); topmost != listeners.rend(); ++topmost) {
        Node* node = *topmost;
        if (!node->isOnStage() || !node->onTouchBegan(touch_)) continue;
        claimants_.emplace_back(node);
        if (node->touchMode() != TouchMode::share) break;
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
