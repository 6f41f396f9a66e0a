#include <gtest/gtest.h>

#include <ctime>

#include "lobby/rooms/OpeningTimes.h"

TEST(OpeningTimes, ARangeHoldsItsStartButNotItsEndInLocalTime) {
    setenv("TZ", "CST-8", 1);
    tzset();
    const auto ranges = PraseTimes("9:00-11:30,noon,12-13,14:00-,20:05-24:00");
    EXPECT_EQ(ranges.size(), 2);

    const auto isOpenAt = [&](int hour, int minute, int second) {
        return checkTime(86'400 + (hour - 8) * 3600 + minute * 60 + second, ranges);
    };
    EXPECT_FALSE(isOpenAt(8, 59, 59));
    EXPECT_TRUE(isOpenAt(9, 0, 0));
    EXPECT_TRUE(isOpenAt(11, 29, 59));
    EXPECT_FALSE(isOpenAt(11, 30, 0));
    EXPECT_TRUE(isOpenAt(23, 59, 59));
}
