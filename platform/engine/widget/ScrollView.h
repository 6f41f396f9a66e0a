// A window onto a larger container that the finger drags, with inertia and springy ends. It is placed by its
// lower-left corner whatever its anchor, and lets touches through to what lies below.
#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace engine {

enum class ScrollDirection { horizontal, vertical, both };

class ScrollView : public Node {
public:
    static ScrollView* create(Size viewSize, ScrollDirection direction) {
        return make<ScrollView>(viewSize, direction);
    }
    ScrollView(Size viewSize, ScrollDirection direction);

    /// What scrolls goes in here.
    Node* container() const { return container_; }
    ScrollDirection direction() const { return direction_; }
    /// Sizes the container. What is at the top left of the view stays there; a new view shows the container's top left.
    void setScrollSize(Size size);

    /// The container's position: from `minOffset` (its top right is in view) to `maxOffset` (its lower left is).
    Vec2 contentOffset() const { return container_->position(); }
    void setContentOffset(Vec2 offset);
    Vec2 minOffset() const;
    Vec2 maxOffset() const;
    void scrollTo(Vec2 offset, float duration);
    /// Ends a glide or a `scrollTo` where it is.
    void stopScrolling();

    void setBounces(bool bounces) { bounces_ = bounces; }
    void setTouchEnabled(bool enabled) { setTouchMode(enabled ? TouchMode::share : TouchMode::none); }
    /// Whether the present or the last touch went far enough to be a drag.
    bool wasDragged() const { return dragged_; }

    bool clipsChildren() const override { return true; }
    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    virtual void onScrolled() {}

private:
    Vec2 alongDirection(Vec2 vector) const;
    Vec2 withinBounds(Vec2 offset) const;

    Node* container_;
    ScrollDirection direction_;
    bool bounces_ = true;
    bool touched_ = false;
    bool dragged_ = false;
    Vec2 offsetAtTouch_;
    Vec2 velocity_;
    /// Where the finger was a moment ago, to measure its speed by.
    Vec2 samplePoint_;
    Clock::SteadyTime sampleTime_;
};

}  // namespace engine
