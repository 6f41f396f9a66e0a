#include "ui/CommonScene.h"

#include <algorithm>

CommonScene* CommonScene::running() {
    return dynamic_cast<CommonScene*>(Stage::get().runningScene());
}

void CommonScene::pushLayerToStack(BackKey backKey, Node* layer) {
    const auto holdsIt = [layer](const Entry& entry) { return entry.layer == layer; };
    if (layer && std::none_of(stack_.begin(), stack_.end(), holdsIt)) stack_.push_back({layer, backKey});
}

bool CommonScene::popLayerFromStack(bool force) {
    dropClosedLayers();
    if (stack_.empty() || (stack_.back().backKey == BackKey::isIgnored && !force)) return false;
    Node* top = stack_.back().layer;
    stack_.pop_back();
    top->removeFromParent();
    return true;
}

void CommonScene::popCommonLayerFromStack(CommonLayer* layer) {
    // The entry of a layer that is being destroyed already reads as null.
    std::erase_if(stack_, [layer](const Entry& entry) { return !entry.layer || entry.layer == layer; });
}

void CommonScene::onKeyReleased(KeyCode key) {
    if (key != KeyCode::back) return;
    dropClosedLayers();
    if (stack_.empty()) return backBottonClick();
    popLayerFromStack(false);
}

/// A closed window lives on while something holds it, and must not use up a press of the Back key.
void CommonScene::dropClosedLayers() {
    std::erase_if(stack_, [](const Entry& entry) { return !entry.layer || !entry.layer->parent(); });
}
