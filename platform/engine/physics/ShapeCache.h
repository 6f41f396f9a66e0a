// Collision outlines by name, read from shape property lists. One for the process; main thread only.
#pragma once

#include <box2d/b2_fixture.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Plist;

class ShapeCache {
public:
    static ShapeCache& get();

    /// Adds the file's shapes, in place of those that have the same names. Unusable outlines are logged and left out.
    bool load(std::string_view plistFile);

    bool has(std::string_view name) const { return shapes_.contains(name); }
    /// False, and reported as missing, for an unknown shape.
    bool addFixtures(b2Body& body, std::string_view name) const;
    /// The point of the picture that the body's origin stands for; the centre for an unknown shape.
    Vec2 anchorPoint(std::string_view name) const;

private:
    struct Fixture {
        b2FixtureDef definition;
        std::unique_ptr<b2Shape> outline;
    };
    struct Shape {
        Vec2 anchor;
        std::vector<Fixture> fixtures;
    };

    static Shape readShape(const Plist& body, float pixelsPerMetre);

    std::map<std::string, Shape, std::less<>> shapes_;
};

}  // namespace engine
