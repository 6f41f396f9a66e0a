// A colour of four bytes, not premultiplied.
#pragma once

#include <cstdint>

namespace engine {

// Channels given as ints are clamped, so arithmetic on them cannot wrap around: 300 becomes 255
// and -5 becomes 0.
struct Colour {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Colour() = default;
    constexpr Colour(int red, int green, int blue, int alpha = 255)
        : r(byte(red)), g(byte(green)), b(byte(blue)), a(byte(alpha)) {}

    constexpr Colour withAlpha(int alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Colour&) const = default;

    static const Colour white, black;

private:
    static constexpr std::uint8_t byte(int value) {
        return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
};

// Defined outside the class, which is still incomplete in its own body and so cannot hold a
// constexpr object of itself.
inline constexpr Colour Colour::white{255, 255, 255};
inline constexpr Colour Colour::black{0, 0, 0};

}  // namespace engine
