// A node that shows plain shapes in its own space, in the order in which they were added.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    /// The polygon must be convex.
    void drawPolygon(std::vector<Vec2> corners, Colour colour);
    void drawCircle(Vec2 centre, float radius, Colour colour, int corners = 64);
    void drawLine(Vec2 from, Vec2 to, float width, Colour colour);
    void clear() { shapes_.clear(); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Shape {
        std::vector<Vec2> corners;
        Colour colour;
    };

    std::vector<Shape> shapes_;
};

}  // namespace engine
