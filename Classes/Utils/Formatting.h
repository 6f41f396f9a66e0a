// Formatted texts, the device's time, and times as the screens and the log show them.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Format.h"

template <class... Args>
std::string easy_sprintf(std::string_view format, const Args&... args) {
    return engine::formatted(format, args...);
}

/// A span as "01:02:03".
std::string easy_timeStr(std::int64_t seconds);
/// Local time as "2015-06-30 01:02:03"; empty for a time beyond the calendar.
std::string easy_datetimeStr(std::int64_t seconds);

/// Whole seconds since 1970 on the device's clock.
std::int64_t deviceSeconds();
/// In the device's time zone; nothing for a time beyond the calendar.
std::optional<std::tm> localTime(std::int64_t seconds);
