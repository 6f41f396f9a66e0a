/*
 * Turns seconds into text and calendar fields, with the engine's clock as the source of the
 * current time.
 */
#include "Utils/Formatting.h"

#include "engine/core/Clock.h"

std::string easy_timeStr(std::int64_t seconds) {
    // 3723 gives "01:02:03". Hours are not wrapped into days, so 90000 gives "25:00:00".
    return easy_sprintf("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string easy_datetimeStr(std::int64_t seconds) {
    const auto time = localTime(seconds);
    if (!time) return {};
    // The long long constant keeps the sum from overflowing when tm_year is close to the largest
    // int.
    return easy_sprintf("%04d-%02d-%02d %02d:%02d:%02d", time->tm_year + 1900LL, time->tm_mon + 1, time->tm_mday,
                        time->tm_hour, time->tm_min, time->tm_sec);
}

std::int64_t deviceSeconds() {
    return std::chrono::system_clock::to_time_t(engine::Clock::get().wallTime());
}

std::optional<std::tm> localTime(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm local{};
    if (!localtime_r(&time, &local)) return std::nullopt;
    return local;
}
