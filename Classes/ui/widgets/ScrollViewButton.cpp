/*
 * Handles its own press while handing the touch on to those scroll views above it that accepted
 * its start. A touch is a click only if it never went far enough to be a drag and ends on the
 * enabled button.
 */
#include "ui/widgets/ScrollViewButton.h"

#include <cmath>

namespace {

constexpr float dragDistance = 11;

}  // namespace

bool ScrollViewButton::onTouchBegan(const Touch& touch) {
    dragged_ = false;
    around_.clear();
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): passing over `ZuGameButton` is what keeps it silent
    if (!Button::onTouchBegan(touch)) return false;
    for (auto* view = ancestor<ScrollView>(); view; view = view->ancestor<ScrollView>()) {
        if (view->onTouchBegan(touch)) around_.emplace_back(view);
    }
    return true;
}

void ScrollViewButton::onTouchMoved(const Touch& touch) {
    Button::onTouchMoved(touch);
    passOn(&ScrollView::onTouchMoved, touch);
    const Vec2 travel = touch.location - touch.start;
    // The distance is taken for each axis and the result sticks: a travel of (8, 8) is no drag,
    // (11, 0) is one, and moving back does not undo it.
    dragged_ = dragged_ || std::abs(travel.x) >= dragDistance || std::abs(travel.y) >= dragDistance;
    if (dragged_) setHighlighted(false);
}

void ScrollViewButton::onTouchEnded(const Touch& touch) {
    setHighlighted(false);
    // The scroll views finish with the touch before a click handler can run.
    passOn(&ScrollView::onTouchEnded, touch);
    const bool clicked = !dragged_ && isEnabled() && containsWorldPoint(touch.location);
    sendActionsForControlEvents(clicked ? ControlEvent::touchUpInside : ControlEvent::touchUpOutside);
}

void ScrollViewButton::onTouchCancelled(const Touch& touch) {
    Button::onTouchCancelled(touch);
    passOn(&ScrollView::onTouchCancelled, touch);
}

void ScrollViewButton::passOn(void (ScrollView::*phase)(const Touch&), const Touch& touch) {
    for (ScrollView* view : around_) {
        if (view) (view->*phase)(touch);
    }
}
