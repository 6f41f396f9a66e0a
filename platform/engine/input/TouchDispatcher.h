// Offers a touch to the nodes from the topmost drawn down, and follows it with those that claimed it. `Input` owns it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class TouchDispatcher {
public:
    void begin(Vec2 location);
    void move(Vec2 location);
    void end(Vec2 location);
    void cancel();

private:
    Touch touch_;
    std::vector<Weak<Node>> claimants_;
};

}  // namespace engine
