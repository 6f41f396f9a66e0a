// Shows a Box2D world as outlines in world space, when a node's `draw` calls the world's `DebugDraw`.
// Whoever owns the world owns it.
#pragma once

#include <box2d/b2_draw.h>

namespace engine {

class PhysicsDebugDraw : public b2Draw {
public:
    explicit PhysicsDebugDraw(float pixelsPerMetre) : pixelsPerMetre_(pixelsPerMetre) {}

    void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) override;
    void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) override;
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& colour) override;
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& colour) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& colour) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float pixels, const b2Color& colour) override;

private:
    const float pixelsPerMetre_;
};

}  // namespace engine
