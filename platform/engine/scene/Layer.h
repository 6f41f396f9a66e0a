// The window-sized containers. They are placed by their lower-left corner, and turn and scale about their middle.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with its colour and opacity.
class ColourLayer : public Layer {
public:
    /// The size of the window, unless another is given.
    static ColourLayer* create(Colour colour, std::optional<Size> size = {}) { return make<ColourLayer>(colour, size); }
    ColourLayer(Colour colour, std::optional<Size> size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

/// Holds several pages and has one of them on stage, the first to begin with.
class SwitchLayer : public Layer {
public:
    static SwitchLayer* create(const std::vector<Node*>& pages) { return make<SwitchLayer>(pages); }
    explicit SwitchLayer(const std::vector<Node*>& pages);

    /// An index without a page is ignored. A page that leaves keeps its actions and timers for its return.
    void switchTo(std::size_t index);
    std::size_t currentIndex() const { return current_; }
    Node* page(std::size_t index) const { return index < pages_.size() ? pages_[index].get() : nullptr; }

private:
    std::vector<Retained<Node>> pages_;
    std::size_t current_ = 0;
};

/// The container of a backdrop. No grid effect is ever run on it, so it draws its children as they are.
class GridNode : public Node {
public:
    static GridNode* create() { return make<GridNode>(); }
};

}  // namespace engine
