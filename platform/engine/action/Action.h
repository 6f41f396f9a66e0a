// Something that a node does over time. An action is a plain value: copy it, keep it, run it on many nodes.
// The actions themselves are in Actions.h.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Node;

class Action {
public:
    /// What one kind of action does. Each run works on a copy of its own.
    class Behaviour {
    public:
        virtual ~Behaviour() = default;
        virtual std::unique_ptr<Behaviour> clone() const = 0;
        /// Takes note of where the node is. A repeat calls it again for every round.
        virtual void start(Node& node) = 0;
        /// Moves on by `dt`. Returns the part of `dt` that was left over at the end, or a negative value before that.
        virtual float advance(Node& node, float dt) = 0;
        virtual float duration() const = 0;
        /// An action without an opposite, such as a wait, is its own reverse.
        virtual Action reversed() const { return Action{clone()}; }
    };

    explicit Action(std::shared_ptr<const Behaviour> behaviour) : behaviour_(std::move(behaviour)) {}

    float duration() const { return behaviour_->duration(); }
    Action reversed() const { return behaviour_->reversed(); }
    std::unique_ptr<Behaviour> newRun() const { return behaviour_->clone(); }

private:
    std::shared_ptr<const Behaviour> behaviour_;
};

/// The actions under way on one node, which owns them.
class RunningActions {
public:
    void start(Node& node, const Action& action, int tag);
    void stop(int tag);
    void stopAll();
    bool any() const;
    bool isEmpty() const { return runs_.empty(); }
    void advance(Node& node, float dt);

    /// True when the action that is advancing right now has just been stopped, so that a repeat starts no new round.
    bool wasInterrupted() const { return current_ && current_->ended; }

private:
    struct Run {
        std::unique_ptr<Action::Behaviour> behaviour;
        int tag;
        bool ended = false;
    };

    // Callbacks start and stop actions, so an ended one is only marked until the walk is over.
    std::vector<std::unique_ptr<Run>> runs_;
    const Run* current_ = nullptr;
};

}  // namespace engine
