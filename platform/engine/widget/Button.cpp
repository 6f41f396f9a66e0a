/*
 * Draws a button as a stack of backgrounds of which one is visible, and turns touches into control
 * events. Touches and `setEnabled` go through `setHighlighted`, which stores the flag and lets
 * `showState` choose the slice. The touch methods update the highlight before they send their
 * event, so handlers see the new state.
 */
#include "engine/widget/Button.h"

namespace engine {
namespace {

constexpr float touchZoom = 1.08F;

}  // namespace

Button::Button(std::string_view background, Size size) {
    backgrounds_[0] = add(NineSlice::create(background, size), {.z = -1});
    // Read back from the slice, since a `size` of zero becomes a real size only there.
    Widget::setContentSize(backgrounds_[0]->contentSize());
}

void Button::setBackground(std::string_view picture, ButtonState state) {
    auto& slot = backgrounds_[static_cast<std::size_t>(state)];
    // Replacing the slot alone would leave the old slice among the children, where `showState`
    // could no longer hide it.
    if (slot) slot->removeFromParent();
    slot = add(NineSlice::create(picture, contentSize()), {.at = centre(), .z = -1});
    showState();
}

NineSlice* Button::background(ButtonState state) const {
    NineSlice* own = backgrounds_[static_cast<std::size_t>(state)];
    return own ? own : backgrounds_[0].get();
}

void Button::replaceTitle(Node* title) {
    if (title_) title_->removeFromParent();
    title_ = add(title, {.at = centre(), .anchor = Anchor::centre});
}

void Button::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    setHighlighted(highlighted_ && enabled);
}

void Button::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    showState();
}

void Button::showState() {
    using enum ButtonState;
    // Disabled wins over highlighted. The slices are compared by pointer below, as a state with an
    // empty slot shows the normal one.
    const NineSlice* shown = background(!isEnabled() ? disabled : highlighted_ ? highlighted : normal);
    for (NineSlice* slice : backgrounds_) {
        if (slice) slice->setVisible(slice == shown);
    }
}

void Button::onSizeChanged() {
    for (NineSlice* slice : backgrounds_) {
        if (!slice) continue;
        slice->setContentSize(contentSize());
        slice->setPosition(centre());
    }
    if (title_) title_->setPosition(centre());
}

/// The zoom is only drawn, so it neither moves the touch area nor fights with the screen's own scale actions.
void Button::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!highlighted_ || !zoomsOnTouch_) return Control::visit(renderer, parentToWorld);
    // Scaling moves the centre, and the shift brings it back: for a centre at x = 100 it is -8,
    // and 1.08 * 100 - 8 is 100 again.
    const Vec2 shift = boundingBox().centre() * (1 - touchZoom);
    Control::visit(renderer, parentToWorld * Transform{touchZoom, 0, 0, touchZoom, shift.x, shift.y});
}

bool Button::onTouchBegan(const Touch& touch) {
    if (!Control::onTouchBegan(touch)) return false;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::touchDown);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    if (!isEnabled()) return;
    setHighlighted(containsWorldPoint(touch.location));
    sendActionsForControlEvents(highlighted_ ? ControlEvent::dragInside : ControlEvent::dragOutside);
}

void Button::onTouchEnded(const Touch& touch) {
    setHighlighted(false);
    // A button disabled while the finger is down reports neither kind of release.
    if (!isEnabled()) return;
    const bool inside = containsWorldPoint(touch.location);
    sendActionsForControlEvents(inside ? ControlEvent::touchUpInside : ControlEvent::touchUpOutside);
}

void Button::onTouchCancelled(const Touch&) {
    setHighlighted(false);
    sendActionsForControlEvents(ControlEvent::touchCancel);
}

}  // namespace engine
