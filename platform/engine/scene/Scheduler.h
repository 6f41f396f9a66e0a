// Advances the nodes that have actions, a per-frame update or timers, in the order in which they first asked.
#pragma once

#include <vector>

#include "engine/core/Service.h"

namespace engine {

class Node;

class Scheduler : public Service<Scheduler> {
public:
    ~Scheduler();

    /// All actions, then all updates, then all timers. Nodes that are not on stage are held.
    void advance(float dt);

private:
    friend class Node;

    void enrol(Node& node);
    void forget(Node& node);
    void dropIdleNodes();

    /// A node that is destroyed leaves a null behind until the next frame.
    std::vector<Node*> nodes_;
};

}  // namespace engine
