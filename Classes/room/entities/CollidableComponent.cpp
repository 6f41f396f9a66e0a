/*
 * Turns pixel sizes into Box2D shapes in metres, and a shape with its role into a fixture
 * definition.
 */
#include "room/entities/CollidableComponent.h"

b2PolygonShape physics::box(engine::Size pixels) {
    const b2Vec2 half = toMetres(pixels.centre());
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y);
    return shape;
}

b2FixtureDef physics::fixtureOf(const b2Shape& shape, Role role) {
    b2FixtureDef fixture;
    // Only the address is kept, so the shape must outlive the definition; the component holds
    // both.
    fixture.shape = &shape;
    fixture.filter.categoryBits = role.category;
    fixture.filter.maskBits = role.mask;
    fixture.isSensor = role.isSensor;
    return fixture;
}

CollidableComponent::~CollidableComponent() {
    if (body) body->GetWorld()->DestroyBody(body);
}
