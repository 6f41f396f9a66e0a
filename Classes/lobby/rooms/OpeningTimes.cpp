/*
 * Turns a text of opening hours into ranges and tests whether a moment falls in one of them, by
 * comparing minutes of the day.
 */
#include "lobby/rooms/OpeningTimes.h"

#include <algorithm>

#include "Utils/Formatting.h"
#include "Utils/Numbers.h"
#include "Utils/StringUtil.h"

std::vector<_TimeRange> PraseTimes(std::string_view times) {
    std::vector<_TimeRange> ranges;
    for (const std::string& piece : StringUtil::split(times, ",")) {
        const auto halves = StringUtil::split(piece, "-");
        if (halves.size() < 2) continue;
        const auto start = StringUtil::split(halves[0], ":");
        const auto end = StringUtil::split(halves[1], ":");
        // Both ends need an hour and a minute. "9:00-11:30" becomes {9, 0, 11, 30}, while "9-11"
        // is dropped.
        if (start.size() < 2 || end.size() < 2) continue;
        ranges.push_back({leadingInt(start[0]), leadingInt(start[1]), leadingInt(end[0]), leadingInt(end[1])});
    }
    return ranges;
}

bool checkTime(std::int64_t moment, const std::vector<_TimeRange>& ranges) {
    const auto local = localTime(moment);
    // A moment that cannot be converted counts as closed.
    if (!local) return false;
    const auto minuteOfDay = [](std::int64_t hour, int minute) { return hour * 60 + minute; };
    const std::int64_t now = minuteOfDay(local->tm_hour, local->tm_min);
    // The start belongs to the range and the end does not: 9:00-11:30 runs from 540 up to 690, so
    // 11:29 is inside and 11:30 is not.
    return std::any_of(ranges.begin(), ranges.end(), [&](const _TimeRange& range) {
        return minuteOfDay(range.startHour, range.startMinute) <= now &&
               now < minuteOfDay(range.endHour, range.endMinute);
    });
}
