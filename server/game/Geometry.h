// The table as the server sees it: one size for everybody, y up, and the seats numbered clockwise from bottom right.
#pragma once

#include <cmath>

namespace server {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr float dot(Point other) const { return x * other.x + y * other.y; }
    float length() const { return std::hypot(x, y); }
};

constexpr Point tableSize{1136, 640};
constexpr Point tableCentre = tableSize * 0.5f;
constexpr int seatCount = 4;

constexpr bool isLeftSeat(int seat) {
    return seat == 1 || seat == 2;
}

constexpr bool isTopSeat(int seat) {
    return seat >= 2;
}

// A negative margin asks for a point that far inside the edges.
constexpr bool isOverTable(Point point, float margin) {
    return point.x >= -margin && point.x <= tableSize.x + margin && point.y >= -margin &&
           point.y <= tableSize.y + margin;
}

}  // namespace server
