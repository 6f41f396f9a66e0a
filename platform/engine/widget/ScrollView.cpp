/*
 * Scrolls by moving the container node, whose position is the offset. A touch notes the offset
 * where it began, moves set a new one from the finger's travel and sample its speed, and the lift
 * leaves that speed to update, which glides until it comes to rest. Offsets are set through
 * setContentOffset, so that subclasses hear of them in onScrolled.
 */
#include "engine/widget/ScrollView.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/action/Actions.h"

namespace engine {
namespace {

constexpr float dragThreshold = 10;
/// How far the content follows the finger beyond its ends.
constexpr float overscrollGive = 0.4F;
constexpr float speedSampleSeconds = 0.03F;
/// A finger that has rested this long throws nothing.
constexpr float restSeconds = 0.1F;
// Rates of exponential decay, per second.
constexpr float friction = 3.5F;
constexpr float overscrollFriction = 30;
constexpr float springBack = 14;
constexpr float restingSpeed = 10;
constexpr float restingDistance = 0.5F;

float secondsSince(Clock::SteadyTime time) {
    return std::chrono::duration<float>(Clock::get().steadyTime() - time).count();
}

}  // namespace

ScrollView::ScrollView(Size viewSize, ScrollDirection direction)
    : container_(add(Node::create())), direction_(direction) {
    Node::setContentSize(viewSize);
    container_->setContentSize(viewSize);
    setPlacedByAnchor(false);
    setTouchEnabled(true);
}

void ScrollView::setScrollSize(Size size) {
    // Heights grow upwards from the container's lower left, so the offset drops by the growth to
    // hold the top still: in a view 100 high, growing from 100 to 300 takes the offset from 0 to
    // -200.
    const float growth = size.height - container_->height();
    container_->setContentSize(size);
    setContentOffset(withinBounds(contentOffset() - Vec2{0, growth}));
}

void ScrollView::setContentOffset(Vec2 offset) {
    container_->setPosition(offset);
    onScrolled();
}

Vec2 ScrollView::minOffset() const {
    // Content shorter than the view gets a positive y here, and the same in maxOffset, which pins
    // it to the top: 100 in a view of 300 stays at 200.
    return {std::min(0.F, width() - container_->width()), height() - container_->height()};
}

Vec2 ScrollView::maxOffset() const {
    return {0, std::max(0.F, minOffset().y)};
}

void ScrollView::scrollTo(Vec2 offset, float duration) {
    stopScrolling();
    container_->run(act::tween(duration, [this, from = contentOffset(), offset](Node&, float progress) {
        // Slows towards the end: half of the time covers 0.75 of the way.
        setContentOffset(glm::mix(from, offset, progress * (2 - progress)));
    }));
}

void ScrollView::stopScrolling() {
    container_->stopAllActions();
    unscheduleUpdate();
    velocity_ = {};
}

/// The glide after the finger has lifted.
void ScrollView::update(float dt) {
    // A speed that decays at this rate travels velocity / friction in all, so the cap of about
    // 0.29 s keeps a long frame from overshooting the whole glide.
    const Vec2 glided = contentOffset() + velocity_ * std::min(dt, 1 / friction);
    const Vec2 bounded = withinBounds(glided);
    const Vec2 overscroll = bounces_ ? (glided - bounded) * std::exp(-springBack * dt) : Vec2{};
    velocity_ *= std::exp(-(glided == bounded ? friction : overscrollFriction) * dt);

    const bool resting = glm::length(velocity_) < restingSpeed && glm::length(overscroll) < restingDistance;
    // Stops before the last offset is set, so that a scroll begun from onScrolled is not cancelled
    // here.
    if (resting) stopScrolling();
    setContentOffset(resting ? bounded : bounded + overscroll);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (touchMode() == TouchMode::none || !isShown() || !containsWorldPoint(touch.location)) return false;
    stopScrolling();
    touched_ = true;
    dragged_ = false;
    offsetAtTouch_ = contentOffset();
    samplePoint_ = toLocal(touch.location);
    sampleTime_ = Clock::get().steadyTime();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!touched_) return;
    const Vec2 point = toLocal(touch.location);
    const Vec2 travel = alongDirection(point - toLocal(touch.start));
    dragged_ = dragged_ || glm::length(travel) > dragThreshold;
    if (!dragged_) return;

    if (const float elapsed = secondsSince(sampleTime_); elapsed >= speedSampleSeconds) {
        velocity_ = alongDirection(point - std::exchange(samplePoint_, point)) / elapsed;
        sampleTime_ = Clock::get().steadyTime();
    }
    const Vec2 wanted = offsetAtTouch_ + travel;
    // With bounces, 50 beyond an end shows as 20; without, as none.
    setContentOffset(glm::mix(withinBounds(wanted), wanted, bounces_ ? overscrollGive : 0.F));
}

void ScrollView::onTouchEnded(const Touch&) {
    if (!std::exchange(touched_, false)) return;
    if (secondsSince(sampleTime_) > restSeconds) velocity_ = {};
    // Needed even at no speed, as update also springs an overscrolled container back.
    scheduleUpdate();
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    velocity_ = {};
    // Named in full so that a subclass's own onTouchEnded, which may report a tap, does not run.
    ScrollView::onTouchEnded(touch);
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    return {direction_ == ScrollDirection::vertical ? 0 : vector.x,
            direction_ == ScrollDirection::horizontal ? 0 : vector.y};
}

Vec2 ScrollView::withinBounds(Vec2 offset) const {
    return glm::clamp(offset, minOffset(), maxOffset());
}

}  // namespace engine
