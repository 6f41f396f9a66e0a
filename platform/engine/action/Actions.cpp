/*
 * Builds each simple action as a tween: one function notes the node's state at the start, another
 * sets the state for a given progress. Movements by an offset add only the change since their last
 * step, while those to a target blend from the noted value. Some also pass a function that builds
 * their opposite on demand; without one, the reverse is the same action again. Callbacks and
 * removal are tweens of no length, which do their work on the first advance.
 */
#include "engine/action/Actions.h"

#include <cmath>

#include "engine/action/Tween.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// Exact at both ends.
template <class T>
T between(T from, T to, float progress) {
    // The shorter from + (to - from) * progress could miss `to` by a rounding error at progress 1.
    return from * (1 - progress) + to * progress;
}

/// Adds to the position instead of setting it, so that several movements combine.
template <class Path>
Action displace(float duration, Path offsetAt, std::function<Action()> reverse) {
    const auto step = [offsetAt](Node& node, Vec2& applied, float progress) {
        const Vec2 offset = offsetAt(progress);
        // `applied` is the tween's note: the offset that the node has already been given. The
        // exchange stores the new one and yields the old, so offsets of 3 and then 5 add 3 and
        // then 2, and what another action added in between stays.
        node.setPosition(node.position() + offset - std::exchange(applied, offset));
    };
    return makeTween(
        duration, [](Node&) { return Vec2{}; }, step, std::move(reverse));
}

Action fade(float duration, int opacity, std::function<Action()> reverse) {
    const auto begin = [](Node& node) { return static_cast<float>(node.opacity()); };
    const auto step = [to = static_cast<float>(opacity)](Node& node, float from, float progress) {
        // A bare cast would cut 254.9 down to 254.
        node.setOpacity(static_cast<int>(std::lround(between(from, to, progress))));
    };
    return makeTween(duration, begin, step, std::move(reverse));
}

void showProgress(Node& node, float percentage) {
    if (auto* radial = dynamic_cast<RadialProgress*>(&node)) radial->setPercentage(percentage);
}

}  // namespace

Action moveTo(float duration, Vec2 position) {
    const auto begin = [](Node& node) { return node.position(); };
    const auto step = [=](Node& node, Vec2 from, float t) { node.setPosition(between(from, position, t)); };
    return makeTween(duration, begin, step);
}

Action moveBy(float duration, Vec2 offset) {
    const auto path = [=](float progress) { return offset * progress; };
    return displace(duration, path, [=] { return moveBy(duration, -offset); });
}

Action jumpBy(float duration, Vec2 offset, float height, int jumps) {
    const auto path = [=](float progress) {
        // `hop` runs from 0 towards 1 within each jump, and 4 * hop * (1 - hop) is a parabola with
        // 0 at both ends and 1 in the middle. With 2 jumps, progress 0.25 gives hop 0.5 and the
        // full height; progress 1 gives hop 0, so the node lands on `offset`.
        const float hop = std::fmod(progress * static_cast<float>(jumps), 1.F);
        return offset * progress + Vec2{0, 4 * height * hop * (1 - hop)};
    };
    // Only the offset is negated: the way back hops to the same side.
    return displace(duration, path, [=] { return jumpBy(duration, -offset, height, jumps); });
}

Action rotateTo(float duration, float degrees) {
    // The remainder lies between -180 and 180. From 350 to 10 degrees the difference is -340,
    // which becomes a turn of 20.
    const auto begin = [=](Node& node) { return std::remainder(degrees - node.rotation(), 360.F); };
    const auto step = [=](Node& node, float turn, float progress) {
        // Counting back from the target makes the last step set `degrees` itself. In the example
        // above the rotation runs from -10 to 10, not from 350 to 370.
        node.setRotation(degrees - turn * (1 - progress));
    };
    return makeTween(duration, begin, step);
}

Action rotateBy(float duration, float degrees) {
    // Starting within one turn keeps an endless spin from losing precision.
    const auto begin = [](Node& node) { return std::fmod(node.rotation(), 360.F); };
    const auto step = [=](Node& node, float from, float progress) { node.setRotation(from + degrees * progress); };
    return makeTween(duration, begin, step, [=] { return rotateBy(duration, -degrees); });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, Vec2{scale, scale});
}

Action scaleTo(float duration, Vec2 scale) {
    const auto begin = [](Node& node) { return node.scale(); };
    const auto step = [=](Node& node, Vec2 from, float progress) { node.setScale(between(from, scale, progress)); };
    return makeTween(duration, begin, step);
}

Action fadeTo(float duration, int opacity) {
    return fade(duration, opacity, {});
}

Action fadeIn(float duration) {
    return fade(duration, 255, [=] { return fadeOut(duration); });
}

Action fadeOut(float duration) {
    return fade(duration, 0, [=] { return fadeIn(duration); });
}

Action delay(float duration) {
    return tween(duration, [](Node&, float) {});
}

Action progressTo(float duration, float percentage) {
    const auto begin = [](Node& node) {
        const auto* radial = dynamic_cast<RadialProgress*>(&node);
        return radial ? radial->percentage() : 0;
    };
    const auto step = [=](Node& node, float from, float t) { showProgress(node, between(from, percentage, t)); };
    return makeTween(duration, begin, step);
}

Action progressFromTo(float duration, float from, float to) {
    const auto begin = [=](Node&) { return from; };
    const auto step = [=](Node& node, float start, float t) { showProgress(node, between(start, to, t)); };
    return makeTween(duration, begin, step, [=] { return progressFromTo(duration, to, from); });
}

Action animate(std::vector<Retained<Picture>> frames, float secondsPerFrame) {
    // Copies of the step share this list, so a new run does not copy the frames.
    const auto film = std::make_shared<const std::vector<Retained<Picture>>>(std::move(frames));
    const auto count = static_cast<float>(film->size());
    // Null for a node that is not a sprite, on which the animation just takes its time.
    const auto begin = [](Node& node) { return dynamic_cast<Sprite*>(&node); };
    const auto step = [=](Node&, Sprite* sprite, float progress) {
        if (!sprite || film->empty()) return;
        // Progress 1 gives an index one past the end, hence the limit. With 4 frames, progress 0.5
        // shows index 2 and progress 1 stays on index 3.
        Picture* frame = (*film)[std::min(static_cast<std::size_t>(progress * count), film->size() - 1)];
        if (frame && frame != sprite->picture()) sprite->setPicture(frame);
    };
    const auto reverse = [=] { return animate({film->rbegin(), film->rend()}, secondsPerFrame); };
    return makeTween(count * secondsPerFrame, begin, step, reverse);
}

Action tween(float duration, std::function<void(Node&, float)> step) {
    // The tween stores whatever this returns, so it has to return a value even with nothing to
    // note.
    const auto begin = [](Node&) { return nullptr; };
    const auto apply = [step = std::move(step)](Node& node, std::nullptr_t, float progress) { step(node, progress); };
    return makeTween(duration, begin, apply);
}

Action call(std::function<void()> callback) {
    // With no length, the first advance is also the last: the callback runs once per start, and
    // the whole `dt` is left for the next step of a sequence.
    return tween(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Action remove() {
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

}  // namespace engine::act
