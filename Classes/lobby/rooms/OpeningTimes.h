// The hours in which a room is open, from a text such as "9:00-11:30,20:00-22:00".
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct _TimeRange {  // NOLINT(bugprone-reserved-identifier)
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
};

/// "Prase" is parse. A piece that is not a range is skipped.
std::vector<_TimeRange> PraseTimes(std::string_view times);

/// Whether a range holds that moment, in seconds since 1970, on its own day in the device's time zone.
bool checkTime(std::int64_t moment, const std::vector<_TimeRange>& ranges);
