// Every kind of action. Times are in seconds and come first:
//     coin->run(act::sequence(act::jumpBy(0.5, {0, 20}, 20, 2), act::moveTo(1, muzzle), act::remove()));
#pragma once

#include <functional>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Picture.h"

namespace engine::act {

Action moveTo(float duration, Vec2 position);
Action moveBy(float duration, Vec2 offset);
Action jumpBy(float duration, Vec2 offset, float height, int jumps);
/// Turns the shorter way.
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);
Action scaleTo(float duration, float scale);
Action scaleTo(float duration, Vec2 scale);
Action fadeTo(float duration, int opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
Action delay(float duration);

/// Change the percentage of a `RadialProgress`.
Action progressTo(float duration, float percentage);
Action progressFromTo(float duration, float from, float to);

/// Shows the frames on a sprite, one after the other.
Action animate(std::vector<Retained<Picture>> frames, float secondsPerFrame);

/// For effects of one's own: `step` gets the progress, from 0 to exactly 1.
Action tween(float duration, std::function<void(Node&, float progress)> step);

Action call(std::function<void()> callback);
template <class T>
Action call(T* target, void (T::*method)()) {
    return call([weak = Weak<T>{target}, method] {
        if (weak) (weak.get()->*method)();
    });
}
/// Removes the node from its parent.
Action remove();

Action sequence(std::vector<Action> steps);
Action sequence(const Action& first, const std::same_as<Action> auto&... rest) {
    return sequence(std::vector<Action>{first, rest...});
}

/// Ends when the longest part does.
Action together(std::vector<Action> parts);
Action together(const Action& first, const std::same_as<Action> auto&... rest) {
    return together(std::vector<Action>{first, rest...});
}

Action repeat(int times, const Action& action);
Action forever(const Action& action);

}  // namespace engine::act
