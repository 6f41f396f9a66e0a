// REEFRUN_MONKEY_SEED and REEFRUN_MONKEY_FRAMES choose another run; `run`, beside this file, makes many.
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "journeys/monkey/Monkey.h"

namespace {

// A value that does not start with a number makes std::stol throw.
long fromEnvironment(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stol(value) : otherwise;
}

// Each outing is followed by a walk home, whose frames count too, so the default of 5000 frames
// allows at most two outings.
TEST(AMonkey, BreaksNothingAndFindsTheWayHome) {
    constexpr long framesPerOuting = 2500;
    const long seed = fromEnvironment("REEFRUN_MONKEY_SEED", 1);
    const long frames = fromEnvironment("REEFRUN_MONKEY_FRAMES", 2 * framesPerOuting);

    Monkey monkey{static_cast<std::uint64_t>(seed)};
    MonkeyGame& game = monkey.game();
    while (game.frames() < frames) {
        monkey.play(framesPerOuting);
        // Home again, so the frame count decides whether there is another outing.
        if (monkey.findsTheWayHome()) continue;
        game.saveScreenshot(fmt::format("monkey-{}", seed));
        // Taken afresh, to report the screen on which the walk ended.
        const Sight sight;
        FAIL() << fmt::format("a dead end at frame {}: {}\n{}", game.frames(), sight.screens, sight.texts);
    }
    EXPECT_FALSE(game.engine().isQuitting());
    EXPECT_TRUE(monkey.screensSeen().contains("FishLobbyScene"));
    // Two runs with the same seed and frames can be compared by this digest.
    fmt::print("frames: {}\ncourse: {:x}\n", game.frames(), monkey.course());
    for (const std::string& screen : monkey.screensSeen()) fmt::print("screen: {}\n", screen);
}

}  // namespace
