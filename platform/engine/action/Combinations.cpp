// The actions that are made of other actions.
#include <algorithm>
#include <limits>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

using Behaviour = Action::Behaviour;
using Runs = std::vector<std::unique_ptr<Behaviour>>;

// Zero would not do here, as it means that the action ended exactly at the end of `dt`.
constexpr float unfinished = -1;

Runs newRuns(const std::vector<Action>& actions) {
    Runs runs;
    for (const Action& action : actions) runs.push_back(action.newRun());
    return runs;
}

std::vector<Action> eachReversed(std::vector<Action> actions) {
    for (Action& action : actions) action = action.reversed();
    return actions;
}

// Runs its steps one at a time and hands the time that one leaves over to the next in the same
// call. With a wait of 0.1 s before a callback, a `dt` of 0.15 leaves 0.05 and the callback still
// runs in that frame.
class Sequence final : public Behaviour {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)), runs_(newRuns(steps_)) {}

    // Copies the steps and not the runs, so the clone begins with fresh ones.
    std::unique_ptr<Behaviour> clone() const override { return std::make_unique<Sequence>(steps_); }
    Action reversed() const override { return sequence(eachReversed({steps_.rbegin(), steps_.rend()})); }

    float duration() const override {
        float total = 0;
        for (const Action& step : steps_) total += step.duration();
        return total;
    }

    void start(Node& node) override { startStep(node, 0); }

    float advance(Node& node, float dt) override {
        while (current_ < runs_.size()) {
            dt = runs_[current_]->advance(node, dt);
            if (dt < 0) return unfinished;
            // A step starts only when the one before has ended, so that it notes the node as that
            // one left it.
            startStep(node, current_ + 1);
        }
        return dt;
    }

private:
    void startStep(Node& node, std::size_t index) {
        current_ = index;
        if (current_ < runs_.size()) runs_[current_]->start(node);
    }

    std::vector<Action> steps_;
    Runs runs_;
    std::size_t current_ = 0;
};

class Together final : public Behaviour {
public:
    explicit Together(std::vector<Action> parts)
        : parts_(std::move(parts)), runs_(newRuns(parts_)), done_(runs_.size()) {}

    std::unique_ptr<Behaviour> clone() const override { return std::make_unique<Together>(parts_); }
    Action reversed() const override { return together(eachReversed(parts_)); }

    float duration() const override {
        float longest = 0;
        for (const Action& part : parts_) longest = std::max(longest, part.duration());
        return longest;
    }

    void start(Node& node) override {
        // A repeat starts the same object again, and marks from the last round would make
        // `advance` skip every part.
        done_.assign(runs_.size(), false);
        for (const auto& run : runs_) run->start(node);
    }

    float advance(Node& node, float dt) override {
        float leftOver = dt;
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            if (done_[i]) continue;
            const float left = runs_[i]->advance(node, dt);
            done_[i] = left >= 0;
            // A part under way returns a negative value, which wins the minimum and keeps the
            // whole going. When the last parts end together, leaving 0.3 and 0.1, the result is
            // 0.1: the longest part decides.
            leftOver = std::min(leftOver, left);
        }
        return leftOver;
    }

private:
    std::vector<Action> parts_;
    Runs runs_;
    std::vector<bool> done_;
};

class Repeat final : public Behaviour {
public:
    // Rounds are counted in a double because infinity minus one is still infinity, so the
    // countdown needs no special case.
    static constexpr double endless = std::numeric_limits<double>::infinity();

    Repeat(double times, Action action)
        : times_(times), action_(std::move(action)), run_(action_.newRun()), isInstant_(action_.duration() <= 0) {}

    std::unique_ptr<Behaviour> clone() const override { return std::make_unique<Repeat>(times_, action_); }
    Action reversed() const override { return Action{std::make_shared<Repeat>(times_, action_.reversed())}; }
    // Endless rounds of no length would otherwise give infinity times 0, which is not a number.
    float duration() const override { return static_cast<float>(isInstant_ ? 0 : times_ * action_.duration()); }

    void start(Node& node) override {
        roundsLeft_ = times_;
        run_->start(node);
    }

    float advance(Node& node, float dt) override {
        while (roundsLeft_ > 0) {
            const float left = run_->advance(node, dt);
            if (left < 0) return unfinished;
            // The last round returns before another start, so nothing is noted for a round that
            // will not come.
            if (--roundsLeft_ <= 0) return left;
            // This comes before the check that may end the call, because the next call goes
            // straight to `advance` and needs a started round.
            run_->start(node);
            // Rounds that use up no time would never let the frame end.
            if (left <= 0 || left >= dt || node.actions().wasInterrupted()) return unfinished;
            // With rounds of 0.1 s and a `dt` of 0.25, the first leaves 0.15, the second 0.05, and
            // the third stays under way.
            dt = left;
        }
        // With `times` at 0 or below the loop is skipped: the action never advances and the whole
        // `dt` is left over.
        return dt;
    }

private:
    double times_;
    Action action_;
    std::unique_ptr<Behaviour> run_;
    bool isInstant_;
    double roundsLeft_ = 0;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    return Action{std::make_shared<Sequence>(std::move(steps))};
}

Action together(std::vector<Action> parts) {
    return Action{std::make_shared<Together>(std::move(parts))};
}

Action repeat(int times, const Action& action) {
    return Action{std::make_shared<Repeat>(times, action)};
}

Action forever(const Action& action) {
    // It never finishes by itself, so a step placed after it in a sequence is not reached.
    return Action{std::make_shared<Repeat>(Repeat::endless, action)};
}

}  // namespace engine::act
