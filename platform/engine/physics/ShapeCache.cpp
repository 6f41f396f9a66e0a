/*
 * Loads collision shapes from a property list and builds Box2D fixtures from them. Loading checks
 * the metadata, converts the outlines to metres and drops those that fail the size checks; the
 * rest are kept under the body's name with their fixture definitions. Adding fixtures to a body is
 * then a lookup, so the file must be loaded first. An unknown name is reported there, while asking
 * for its anchor quietly gives the centre.
 */
#include "engine/physics/ShapeCache.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/Plist.h"

namespace engine {
namespace {

using Outline = std::unique_ptr<b2Shape>;

// Beyond these, a body's mass is lost in rounding or overflows, and Box2D aborts.
constexpr float leastDensity = 1e-3F, mostDensity = 1e4F;
constexpr float longestReach = 1e4F;
constexpr float leastAreaForReach = 1e-4F;

b2Vec2 inMetres(const Plist& point, float pixelsPerMetre) {
    const Vec2 metres = point.point() / pixelsPerMetre;
    return {metres.x, metres.y};
}

template <class T>
T whole(const Plist& value, T fallback) {
    using Limits = std::numeric_limits<T>;
    // Clamping comes before the cast because converting a float outside the integer's range is
    // undefined; a category of 70000 becomes 65535.
    return static_cast<T>(std::clamp<float>(value.number(fallback), Limits::min(), Limits::max()));
}

b2FixtureDef readDefinition(const Plist& fixture) {
    b2FixtureDef definition;
    b2Filter& filter = definition.filter;
    filter.categoryBits = whole(fixture["filter_categoryBits"], filter.categoryBits);
    filter.maskBits = whole(fixture["filter_maskBits"], filter.maskBits);
    filter.groupIndex = whole(fixture["filter_groupIndex"], filter.groupIndex);
    definition.friction = fixture["friction"].number();
    const float density = fixture["density"].number();
    // Zero and negative densities become 0 and are not lifted to the least density, so such a
    // fixture adds no mass.
    definition.density = density > 0 ? std::clamp(density, leastDensity, mostDensity) : 0;
    definition.restitution = fixture["restitution"].number();
    definition.isSensor = fixture["isSensor"].flag();
    return definition;
}

/// The reach is from the body's origin to the outline's farthest point.
bool isWeighable(float area, float reach) {
    return reach < longestReach && area > std::max(b2_linearSlop * b2_linearSlop, leastAreaForReach * reach * reach);
}

/// Box2D aborts on a polygon whose corners coincide or that has no area.
bool isUsable(const std::vector<b2Vec2>& corners) {
    if (corners.size() > b2_maxPolygonVertices) return false;
    float doubleArea = 0;
    float reach = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Each cross product is twice the signed area of the triangle formed with the origin; the
        // unit square gives 0 + 1 + 1 + 0 = 2, so an area of 1. The sign follows the winding,
        // hence the abs below. Fewer than three corners sum to zero and are refused by the area
        // test.
        doubleArea += b2Cross(corners[i], corners[(i + 1) % corners.size()]);
        reach = std::max(reach, corners[i].Length());
        for (std::size_t j = 0; j < i; ++j) {
            if (b2Distance(corners[i], corners[j]) < b2_linearSlop) return false;
        }
    }
    return isWeighable(std::abs(doubleArea) / 2, reach);
}

Outline readPolygon(const Plist& points, float pixelsPerMetre) {
    std::vector<b2Vec2> corners;
    for (const Plist& point : points.items()) corners.push_back(inMetres(point, pixelsPerMetre));
    if (!isUsable(corners)) return nullptr;

    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

Outline readCircle(const Plist& values, float pixelsPerMetre) {
    const float radius = values["radius"].number() / pixelsPerMetre;
    const b2Vec2 centre = inMetres(values["position"], pixelsPerMetre);
    if (radius <= 0 || !isWeighable(b2_pi * radius * radius, centre.Length() + radius)) return nullptr;

    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = radius;
    circle->m_p = centre;
    return circle;
}

}  // namespace

ShapeCache& ShapeCache::get() {
    static ShapeCache cache;
    return cache;
}

bool ShapeCache::load(std::string_view plistFile) {
    const auto plist = Plist::load(plistFile);
    if (!plist) return false;

    const Plist& metadata = (*plist)["metadata"];
    const float pixelsPerMetre = metadata["ptm_ratio"].number();
    // A missing ratio reads as 0 and is refused here, before anything is divided by it.
    if (metadata["format"].number() != 1 || pixelsPerMetre < 1) {
        logLine("not a shape file of format 1: %s", plistFile);
        return false;
    }
    // A name already in the cache gets the new shape, and the others stay.
    for (const Plist& body : (*plist)["bodies"].items()) shapes_[body.key()] = readShape(body, pixelsPerMetre);
    return true;
}

bool ShapeCache::addFixtures(b2Body& body, std::string_view name) const {
    const auto found = shapes_.find(name);
    if (found == shapes_.end()) {
        reportMissing("collision shape", name);
        return false;
    }
    // Box2D clones the shape, so the cached outline can serve any number of bodies.
    for (const Fixture& fixture : found->second.fixtures) body.CreateFixture(&fixture.definition);
    return true;
}

Vec2 ShapeCache::anchorPoint(std::string_view name) const {
    const auto found = shapes_.find(name);
    return found == shapes_.end() ? Anchor::centre : found->second.anchor;
}

ShapeCache::Shape ShapeCache::readShape(const Plist& body, float pixelsPerMetre) {
    Shape shape{.anchor = body.has("anchorpoint") ? body["anchorpoint"].point() : Anchor::centre};
    for (const Plist& fixture : body["fixtures"].items()) {
        b2FixtureDef definition = readDefinition(fixture);
        const auto add = [&](Outline outline) {
            if (!outline) return logLine("unusable outline in the collision shape %s", body.key());
            // The definition is reused for each polygon of the fixture, so its pointer is set just
            // before the copy is stored. Moving the unique_ptr leaves the outline at the same
            // address, which keeps that pointer valid.
            definition.shape = outline.get();
            shape.fixtures.push_back({definition, std::move(outline)});
        };
        if (fixture["fixture_type"].text() == "CIRCLE") {
            add(readCircle(fixture["circle"], pixelsPerMetre));
        } else {
            for (const Plist& points : fixture["polygons"].items()) add(readPolygon(points, pixelsPerMetre));
        }
    }
    return shape;
}

}  // namespace engine
