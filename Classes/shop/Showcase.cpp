/*
 * Stacks a frame, turning rays and a picture on one centre; show() exchanges the picture alone, so
 * the same node can serve one item after another.
 */
#include "shop/Showcase.h"

Showcase::Showcase(std::string_view frame, std::string_view glow, float side) {
    Node::setContentSize({side, side});
    Node::setAnchorPoint(Anchor::centre);
    add(ui::panel(frame, contentSize()), {.at = centre()});
    add(ui::turningGlow(glow), {.at = centre()});
    picture_ = add(Sprite::create(), {.at = centre()});
}

void Showcase::show(const std::string& pictureName) {
    picture_->setPicture(pictureName.empty() ? nullptr : Pictures::get().load(pictureName + ".png"));
}
