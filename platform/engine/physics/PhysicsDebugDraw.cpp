/*
 * Reduces Box2D's drawing callbacks to filled rectangles. Polygons, circles and axes all end in
 * DrawSegment, which converts metres to pixels, while a point is filled directly as a square.
 * Solid shapes get outlines as well, a circle with an extra radius that shows its rotation.
 */
#include "engine/physics/PhysicsDebugDraw.h"

#include <array>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float lineWidth = 2;
constexpr int circleCorners = 24;
constexpr float axisMetres = 0.4F;

Colour toColour(const b2Color& colour) {
    const auto byte = [](float part) { return static_cast<int>(part * 255); };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

}  // namespace

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) {
    // The remainder joins the last corner back to the first.
    for (int i = 0; i < count; ++i) DrawSegment(corners[i], corners[(i + 1) % count], colour);
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) {
    DrawPolygon(corners, count, colour);
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& centre, float radius, const b2Color& colour) {
    std::array<b2Vec2, circleCorners> corners{};
    for (int i = 0; i < circleCorners; ++i) {
        corners[i] = centre + radius * b2Rot{toRadians(360.0F / circleCorners * static_cast<float>(i))}.GetXAxis();
    }
    DrawPolygon(corners.data(), circleCorners, colour);
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& colour) {
    DrawCircle(centre, radius, colour);
    DrawSegment(centre, centre + radius * axis, colour);
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& colour) {
    const b2Vec2 start = pixelsPerMetre_ * from;
    b2Vec2 along = pixelsPerMetre_ * (to - from);
    // Normalize returns the length and leaves a unit vector, whose parts then serve as the
    // rotation. From (1, 1) to (1, 3) at 32 pixels a metre, the start is (32, 32), the length 64
    // and the direction (0, 1), so a flat box of 64 by 2 is turned upright.
    const float length = along.Normalize();
    Renderer::get().fillRect({{0, -lineWidth / 2}, {length, lineWidth}},
                             {along.x, along.y, -along.y, along.x, start.x, start.y}, toColour(colour));
}

void PhysicsDebugDraw::DrawTransform(const b2Transform& transform) {
    DrawSegment(transform.p, transform.p + axisMetres * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + axisMetres * transform.q.GetYAxis(), {0, 1, 0});
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& point, float pixels, const b2Color& colour) {
    // The size is already in pixels, so the position alone is scaled.
    const Vec2 corner = Vec2{point.x, point.y} * pixelsPerMetre_ - pixels / 2;
    Renderer::get().fillRect({corner, {pixels, pixels}}, {}, toColour(colour));
}

}  // namespace engine
