// The shape of every action that changes one thing over a fixed time.
#pragma once

#include <algorithm>
#include <functional>

#include "engine/action/Action.h"

namespace engine {

/// `begin(node)` notes where the node starts; `step(node, noted, progress)` moves it there, and may update the note.
template <class Begin, class Step>
class Tween final : public Action::Behaviour {
public:
    Tween(float duration, Begin begin, Step step, std::function<Action()> reverse)
        : duration_(duration > 0 ? duration : 0),
          begin_(std::move(begin)),
          step_(std::move(step)),
          reverse_(std::move(reverse)) {}

    std::unique_ptr<Behaviour> clone() const override { return std::make_unique<Tween>(*this); }
    float duration() const override { return duration_; }
    Action reversed() const override { return reverse_ ? reverse_() : Behaviour::reversed(); }

    void start(Node& node) override {
        elapsed_ = 0;
        noted_ = begin_(node);
    }

    float advance(Node& node, float dt) override {
        // Sixty frames of 1/60 s in single precision fall a hair short of a second.
        constexpr double tolerance = 1e-4;
        elapsed_ += dt;
        const bool done = elapsed_ + tolerance >= duration_;
        step_(node, noted_, done ? 1.F : static_cast<float>(elapsed_ / duration_));
        return done ? std::max(0.F, static_cast<float>(elapsed_ - duration_)) : -1;
    }

private:
    float duration_;
    Begin begin_;
    Step step_;
    std::function<Action()> reverse_;
    double elapsed_ = 0;
    std::invoke_result_t<Begin, Node&> noted_{};
};

template <class Begin, class Step>
Action makeTween(float duration, Begin begin, Step step, std::function<Action()> reverse = {}) {
    return Action{
        std::make_shared<Tween<Begin, Step>>(duration, std::move(begin), std::move(step), std::move(reverse))};
}

}  // namespace engine
