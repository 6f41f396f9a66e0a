/*
 * Draws its children between pushing and popping a mask, which the stencil fills by being visited
 * with this node's own transform.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    const Transform toWorld = parentToWorld * transform();
    // The callback holds `toWorld` by reference, so it must not be kept beyond this visit.
    renderer.pushMask([this, &toWorld] { stencil_->visit(Renderer::get(), toWorld); }, show_ == Show::outside);
    drawWithChildren(renderer, toWorld);
    renderer.popMask();
}

// The stencil is no child, yet its actions run.

void ClippingNode::onEnter() {
    Node::onEnter();
    stencil_->onEnter();
}

void ClippingNode::onExit() {
    stencil_->onExit();
    Node::onExit();
}

}  // namespace engine
