/*
 * Draws one picture, optionally mirrored, blended or shaded. Every way of choosing a picture ends
 * in `setPicture(Picture*)`, which keeps the node's size equal to the picture's, or zero for null.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Pictures.h"

namespace engine {

Sprite* Sprite::create(std::string_view file) {
    return create(Pictures::get().load(file));
}

Sprite* Sprite::createFromFrame(std::string_view frameName) {
    return create(Pictures::get().frame(frameName));
}

Sprite::Sprite(Picture* picture) {
    Node::setAnchorPoint(Anchor::centre);
    setPicture(picture);
}

void Sprite::setPicture(Picture* picture) {
    picture_ = picture;
    Node::setContentSize(picture ? picture->size : Size{});
}

void Sprite::setPicture(std::string_view file) {
    setPicture(Pictures::get().load(file));
}

void Sprite::setFrame(std::string_view frameName) {
    setPicture(Pictures::get().frame(frameName));
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
    flippedX_ = horizontally;
    flippedY_ = vertically;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!picture_) return;
    // A flipped side starts at the far edge and runs back: a width of 100 becomes x 100, width
    // -100, covering the same area mirrored.
    const Rect area{{flippedX_ ? width() : 0, flippedY_ ? height() : 0},
                    {flippedX_ ? -width() : width(), flippedY_ ? -height() : height()}};
    if (shader_) renderer.useShader(*shader_, *picture_);
    renderer.drawPicture(*picture_, area, toWorld, tint(), blend_);
    // Puts the plain shader back, so that later drawing does not inherit this one.
    if (shader_) renderer.usePlainShader();
}

}  // namespace engine
