/*
 * Sets up window-sized containers, fills one with colour, and swaps pages by attaching one child
 * at a time.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(windowSize());
    Node::setAnchorPoint(Anchor::centre);
    setPlacedByAnchor(false);
}

ColourLayer::ColourLayer(Colour colour, std::optional<Size> size) {
    // Otherwise the window's size stands, set by the constructor of `Layer`.
    if (size) Node::setContentSize(*size);
    setColour(colour);
    setOpacity(colour.a);
}

void ColourLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.fillRect({{}, contentSize()}, toWorld, tint());
}

SwitchLayer::SwitchLayer(const std::vector<Node*>& pages) : pages_(pages.begin(), pages.end()) {
    add(page(0));
}

void SwitchLayer::switchTo(std::size_t index) {
    if (index == current_ || !page(index)) return;
    // The index changes before the old page leaves, so code that runs on its exit already sees the
    // new one. `detach` leaves actions and timers in place.
    if (Node* leaving = page(std::exchange(current_, index))) leaving->detach();
    add(page(index));
}

}  // namespace engine
