// Sound as the synthesiser holds it: floating-point samples at one fixed rate, full scale at 1.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace bake::sound {

constexpr int sampleRate = 44100;

using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

constexpr std::size_t samplesIn(double seconds) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and std::lround is not constexpr.
    return static_cast<std::size_t>(seconds * sampleRate + 0.5);
}

}  // namespace bake::sound
