/*
 * Turns circles and lines into convex polygons as they are added, and keeps them until `clear`.
 * Each draw fills them in turn, with the node's tint multiplied in at that moment.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::drawPolygon(std::vector<Vec2> corners, Colour colour) {
    shapes_.push_back({std::move(corners), colour});
}

void DrawNode::drawCircle(Vec2 centre, float radius, Colour colour, int corners) {
    std::vector<Vec2> points;
    points.reserve(corners);
    for (int i = 0; i < corners; ++i) {
        // With 64 corners the points lie 5.625 degrees apart.
        points.push_back(centre + radius * direction(360 * static_cast<float>(i) / static_cast<float>(corners)));
    }
    drawPolygon(std::move(points), colour);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Colour colour) {
    // Without a length there is no direction to normalise.
    if (from == to) return;
    const Vec2 side = turnedLeft(glm::normalize(to - from)) * (width / 2);
    drawPolygon({from - side, to - side, to + side, from + side}, colour);
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld) {
    for (const Shape& shape : shapes_) renderer.fillPolygon(shape.corners, toWorld, shape.colour * tint());
}

}  // namespace engine
