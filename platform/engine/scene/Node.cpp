/*
 * Keeps the tree of nodes: who is whose child, in which order they are drawn, and who is on stage.
 * Children are sorted by z and then by arrival, but only when the list is next asked for.
 * Entering, leaving and removing run callbacks that may change the tree, so these walks use a copy
 * and test each child again before touching it. Actions, timers and updates enrol the node with
 * the scheduler, and they go on belonging to it when it is merely detached.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// Rises with each call and is shared by all nodes, so of two siblings with equal z the later one
// is drawn later.
std::uint64_t nextArrival() {
    static std::uint64_t count = 0;
    return ++count;
}

}  // namespace

Node::~Node() {
    // A child may be held elsewhere and outlive its parent, and must not point to it then.
    for (Node* child : children_) child->parent_ = nullptr;
    if (schedulerSlot_) Scheduler::get().forget(*this);
}

void Node::adopt(Node* child, const Placement& placement) {
    if (!child) return;
    child->detach();
    // Placed while it has no parent, so that `setZOrder` does not mark a list as unsorted.
    child->place(placement);
    child->parent_ = this;
    child->arrival_ = nextArrival();
    // In its place among the others, after those of its z: sorting them all again at every frame that adds a child
    // in front of the last would cost more.
    const auto place =
        childrenSorted_ ? std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder) : children_.end();
    // Among children of z 0, 0 and 2, a new one of z 0 goes third. An unsorted list just grows at
    // its end, to be sorted later.
    children_.emplace(place, child);

    if (!onStage_) return;
    child->onEnter();
    // Its own `onEnter` may have taken it off the stage again.
    if (child->onStage_) child->onEnterFinished();
}

void Node::removeFromParent() {
    detach();
    stopEverything();
}

void Node::detach() {
    if (!parent_) return;
    // The parent's list may hold the last reference, and the node is still used below and by
    // `removeFromParent`.
    keepUntilFrameEnd();
    if (onStage_) onExit();
    // The parent is read only now, since `onExit` may already have detached the node.
    if (Node* parent = std::exchange(parent_, nullptr)) std::erase(parent->children_, this);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    forEachChild([](Node& child) { child.removeFromParent(); });
}

// Returns the list itself, not a copy: adding or removing a child invalidates iterators into it.
const std::vector<Retained<Node>>& Node::children() const {
    if (!childrenSorted_) {
        std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
            return std::tie(a->zOrder_, a->arrival_) < std::tie(b->zOrder_, b->arrival_);
        });
        childrenSorted_ = true;
    }
    return children_;
}

Node* Node::findChild(int tag) const {
    const auto& all = children();
    const auto found = std::find_if(all.begin(), all.end(), [tag](const Node* child) { return child->tag_ == tag; });
    return found == all.end() ? nullptr : found->get();
}

/// Walks a copy of the list, since callbacks add and remove children.
template <class Step>
void Node::forEachChild(Step step) {
    for (Node* child : std::vector{children()}) {
        // Passes over children that an earlier step removed or moved to another parent. Those
        // added during the walk are not in the copy.
        if (child->parent_ == this) step(*child);
    }
}

void Node::setZOrder(int z) {
    if (z == zOrder_) return;
    zOrder_ = z;
    // Counts as newly arrived, so it goes in front of siblings that already have this z.
    arrival_ = nextArrival();
    if (parent_) parent_->childrenSorted_ = false;
}

void Node::place(const Placement& placement) {
    if (placement.at) setPosition(*placement.at);
    if (placement.anchor) setAnchorPoint(*placement.anchor);
    if (placement.z) setZOrder(*placement.z);
    if (placement.tag) setTag(*placement.tag);
    if (placement.scale) setScale(*placement.scale);
    if (placement.rotation) setRotation(*placement.rotation);
    if (placement.opacity) setOpacity(*placement.opacity);
    if (placement.visible) setVisible(*placement.visible);
}

void Node::setRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    rotationCos_ = std::cos(toRadians(degrees));
    rotationSin_ = std::sin(toRadians(degrees));
}

Transform Node::transform() const {
    Transform map{rotationCos_ * scale_.x, -rotationSin_ * scale_.x, rotationSin_ * scale_.y, rotationCos_ * scale_.y};
    const Vec2 pivot = size_.at(anchor_);
    // The origin is chosen so that turning and scaling leave the pivot in place. With a size of
    // 100 by 50, a central anchor and position (200, 100), an unturned, unscaled node starts at
    // (150, 75) if placed by its anchor, else at (200, 100).
    const Vec2 origin = (placedByAnchor_ ? position_ : position_ + pivot) - map.apply(pivot);
    map.tx = origin.x;
    map.ty = origin.y;
    return map;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_) return;
    const Transform toWorld = parentToWorld * transform();
    const bool clips = clipsChildren();
    // The scissor takes the bounds of the rectangle in world space, so a turned node clips to the
    // box around it.
    if (clips) renderer.pushScissor(toWorld.bounds({{}, size_}));
    drawWithChildren(renderer, toWorld);
    if (clips) renderer.popScissor();
}

void Node::drawWithChildren(Renderer& renderer, const Transform& toWorld) {
    // This walks the live list, so drawing must not add or remove children of this node.
    const auto& all = children();
    auto child = all.begin();
    for (; child != all.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != all.end(); ++child) (*child)->visit(renderer, toWorld);
}

void Node::onEnter() {
    // Set before the walk, so a child added by a callback enters at once through `adopt`; the test
    // below then keeps it from entering twice. The walk also stops entering children if a callback
    // takes this node off the stage.
    onStage_ = true;
    forEachChild([this](Node& child) {
        if (onStage_ && !child.onStage_) child.onEnter();
    });
}

void Node::onEnterFinished() {
    forEachChild([](Node& child) {
        if (child.onStage_) child.onEnterFinished();
    });
}

void Node::onExit() {
    // Cleared first, so that a child added during the exit does not enter.
    onStage_ = false;
    forEachChild([](Node& child) {
        if (child.onStage_) child.onExit();
    });
}

void Node::run(const Action& action, int tag) {
    actions_.start(*this, action, tag);
    Scheduler::get().enrol(*this);
}

void Node::scheduleUpdate() {
    wantsUpdates_ = true;
    Scheduler::get().enrol(*this);
}

void Node::schedule(const char* name, std::function<void()> callback, float interval, int repeats) {
    // Drops the number that the timer passes, which this kind of callback does not take.
    auto call = [callback = std::move(callback)](float) { callback(); };
    startTimer(name, std::move(call), interval, repeats);
}

void Node::startTimer(const TimerKey& key, Timers::Callback callback, float interval, int repeats) {
    timers_.start(key, std::move(callback), interval, repeats);
    Scheduler::get().enrol(*this);
}

// Reaches the whole subtree, on stage or not. The order does not matter, so the list is walked
// unsorted.
void Node::stopEverything() {
    actions_.stopAll();
    timers_.cancelAll();
    wantsUpdates_ = false;
    for (Node* child : children_) child->stopEverything();
}

}  // namespace engine
