// One element of the scene graph: it has a place, children, actions and timers, and may take touches.
// Its parent owns it; a removed node stays valid to the end of the frame.
#pragma once

#include <any>
#include <optional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Timer.h"

namespace engine {

class Renderer;

/// An optional point that can be written as `{x, y}`.
struct OptionalPoint : std::optional<Vec2> {
    OptionalPoint() = default;
    OptionalPoint(Vec2 point) : optional(point) {}
    OptionalPoint(Number auto x, Number auto y) : optional(Vec2{x, y}) {}
};

/// Where and how a child stands. What is left out stays as the child has it.
struct Placement {
    OptionalPoint at;
    OptionalPoint anchor;
    std::optional<int> z;
    std::optional<int> tag;
    std::optional<float> scale;
    std::optional<float> rotation;
    std::optional<int> opacity;
    std::optional<bool> visible;
};

class Node : public Ref {
public:
    static constexpr int noTag = -1;

    static Node* create() { return make<Node>(); }
    ~Node() override;

    // The tree. Equal z draws in order of addition; negative z draws behind the parent.

    /// Returns the child. Null is ignored; a child that has a parent moves here with its actions and timers.
    template <class T>
    T* add(T* child, const Placement& placement = {}) {
        adopt(child, placement);
        return child;
    }
    /// Also stops the actions and timers of the node and of all below it.
    void removeFromParent();
    /// Leaves the parent but keeps actions and timers, held until the node is on stage again.
    void detach();
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<Retained<Node>>& children() const;

    /// The first child with that tag, or null when there is none or it is not a `T`.
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    template <class T>
    T* ancestor() const {
        for (Node* node = parent_; node; node = node->parent_) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }

    int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::any& userValue() const { return userValue_; }
    void setUserValue(std::any value) { userValue_ = std::move(value); }

    // Placement. y points up and rotation is clockwise in degrees.

    void place(const Placement& placement);
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 anchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    /// Whether the position is that of the anchor (the rule) or of the lower-left corner (layers and scroll views).
    /// Either way the node turns and scales about its anchor.
    void setPlacedByAnchor(bool byAnchor) { placedByAnchor_ = byAnchor; }

    Size contentSize() const { return size_; }
    virtual void setContentSize(Size size) { size_ = size; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    /// The middle of the node in its own space, where a child is centred on it.
    Vec2 centre() const { return size_.centre(); }

    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    /// From the node's space to its parent's.
    Transform transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// In the parent's space.
    Rect boundingBox() const { return transform().bounds({{}, size_}); }
    Rect worldBounds() const { return worldTransform().bounds({{}, size_}); }
    bool containsWorldPoint(Vec2 world) const { return Rect{{}, size_}.contains(toLocal(world)); }

    // Looks. Colour and opacity are the node's own: children do not inherit them.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, with every ancestor visible too.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    /// The colour with the opacity as its alpha.
    Colour tint() const { return tint_; }
    /// Leaves the opacity as it is.
    void setColour(Colour colour) { tint_ = colour.withAlpha(tint_.a); }
    int opacity() const { return tint_.a; }
    void setOpacity(int opacity) { tint_ = tint_.withAlpha(opacity); }

    /// Draws the node and its children.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    /// True for a node that shows its children only inside its own rectangle; touches outside miss them too.
    virtual bool clipsChildren() const { return false; }

    // Life on stage. Overrides call the base. A singleton that is in no scene calls `onEnter` on itself to have its
    // timers run.

    bool isOnStage() const { return onStage_; }
    virtual void onEnter();
    /// After the whole scene, or the whole added branch, has entered.
    virtual void onEnterFinished();
    virtual void onExit();

    // Actions and timers are held while the node is not on stage.

    void run(const Action& action, int tag = noTag);
    void stopAction(int tag) { actions_.stop(tag); }
    void stopAllActions() { actions_.stopAll(); }
    const RunningActions& actions() const { return actions_; }

    /// Has `update` called once every frame.
    void scheduleUpdate();
    void unscheduleUpdate() { wantsUpdates_ = false; }
    virtual void update(float /*dt*/) {}

    /// Calls a member function of this node, which may take the elapsed seconds, after every interval: once, and
    /// `repeats` times more. Scheduling it again while it runs only changes the interval.
    template <class T, class Signature>
    void schedule(Signature T::*method, float interval, int repeats = Timers::forever) {
        auto call = [self = static_cast<T*>(this), method]([[maybe_unused]] float elapsed) {
            if constexpr (std::is_invocable_v<decltype(method), T*, float>) {
                (self->*method)(elapsed);
            } else {
                (self->*method)();
            }
        };
        startTimer(method, call, interval, repeats);
    }
    template <class T, class Signature>
    void scheduleOnce(Signature T::*method, float delay) {
        schedule(method, delay, 0);
    }
    /// The same for any callable, under a name.
    void schedule(const char* name, std::function<void()> callback, float interval, int repeats = Timers::forever);
    void unschedule(const TimerKey& key) { timers_.cancel(key); }
    bool isScheduled(const TimerKey& key) const { return timers_.isRunning(key); }

    /// Stops the actions, updates and timers of the node and of all below it.
    void stopEverything();

    // Touches are offered to the topmost drawn node first; hidden nodes are offered none.

    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    /// True claims the touch, and the other three follow. Unless overridden, claims what lands on the node.
    virtual bool onTouchBegan(const Touch& touch) { return containsWorldPoint(touch.location); }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

protected:
    /// Draws the node itself, between its children of negative z and the others.
    virtual void draw(Renderer&, const Transform& /*toWorld*/) {}
    void drawWithChildren(Renderer& renderer, const Transform& toWorld);

private:
    friend class Scheduler;

    void adopt(Node* child, const Placement& placement);
    Node* findChild(int tag) const;
    void startTimer(const TimerKey& key, Timers::Callback callback, float interval, int repeats);
    template <class Step>
    void forEachChild(Step step);

    Node* parent_ = nullptr;
    mutable std::vector<Retained<Node>> children_;
    mutable bool childrenSorted_ = true;
    int zOrder_ = 0;
    /// Breaks ties in z: when the node was added or last changed its z.
    std::uint64_t arrival_ = 0;
    int tag_ = noTag;
    std::any userValue_;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float rotationCos_ = 1;
    float rotationSin_ = 0;
    bool placedByAnchor_ = true;

    Colour tint_;
    bool visible_ = true;
    bool onStage_ = false;
    TouchMode touchMode_ = TouchMode::none;

    RunningActions actions_;
    Timers timers_;
    bool wantsUpdates_ = false;
    std::optional<std::size_t> schedulerSlot_;
};

}  // namespace engine
