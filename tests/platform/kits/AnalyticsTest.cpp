/*
 * Makes a thousand level changes and checks that the recorder keeps only its maximum, the newest
 * call last.
 */
#include <gtest/gtest.h>

#include "kits/analytics/TalkingData.h"

TEST(Analytics, KeepsOnlyTheLatestCalls) {
    auto& kit = kits::TalkingData::get();
    auto* account = kit.setAccount("42");
    for (int level = 1; level <= 1000; ++level) account->setLevel(level);

    EXPECT_EQ(kit.calls().size(), kits::Recorder::maxCalls);
    EXPECT_EQ(kit.calls().back(), "setLevel(42, 1000)");
}
