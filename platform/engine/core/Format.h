// Type-safe printf formatting.
#pragma once

#include <fmt/printf.h>
#include <string>
#include <string_view>

namespace engine {

std::string formattedFrom(std::string_view format, fmt::printf_args args);

/// A format whose placeholders do not fit its arguments is logged and comes back as it stands.
template <class... Args>
std::string formatted(std::string_view format, const Args&... args) {
    return formattedFrom(format, fmt::make_printf_args(args...));
}

}  // namespace engine
