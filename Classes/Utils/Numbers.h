// Numbers out of texts that may hold anything: the leading decimal digits count, no digits are 0, and what does not
// fit becomes the nearest value that does.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

inline int clampedToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// A server's time or duration, kept so far from the type's ends that sums and differences of a few cannot overflow.
inline std::int64_t clampedMillis(std::int64_t millis) {
    constexpr std::int64_t longest = std::int64_t{1} << 53;
    return std::clamp(millis, -longest, longest);
}

inline std::int64_t leadingInt64(std::string_view text) {
    return std::strtoll(std::string{text}.c_str(), nullptr, 10);
}

inline int leadingInt(std::string_view text) {
    return clampedToInt(leadingInt64(text));
}

inline double leadingDouble(std::string_view text) {
    return std::strtod(std::string{text}.c_str(), nullptr);
}
