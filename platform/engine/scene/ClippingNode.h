// A node that shows its children only inside the shapes of a stencil, or only outside them. Clipping nodes nest.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    enum class Show { inside, outside };

    /// The stencil stands in this node's space and is never seen. Its shapes count, not its colours or transparency.
    static ClippingNode* create(Node* stencil, Show show = Show::inside) { return make<ClippingNode>(stencil, show); }

    ClippingNode(Node* stencil, Show show) : stencil_(stencil), show_(show) {}

    Node* stencil() const { return stencil_; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    void onEnter() override;
    void onExit() override;

private:
    Retained<Node> stencil_;
    Show show_;
};

}  // namespace engine
