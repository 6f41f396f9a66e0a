// A node that shows its children only inside its own rectangle.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClipBox : public Node {
public:
    static ClipBox* create(Size size) { return make<ClipBox>(size); }
    explicit ClipBox(Size size) { Node::setContentSize(size); }

    bool clipsChildren() const override { return true; }
};

}  // namespace engine
