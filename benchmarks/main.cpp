// Runs the measurements that give the figures named on the command line, or all of them.

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "figures/Figures.h"

namespace {

struct Measurement {
    void (*run)();
    std::set<std::string_view> figures;
};

/// In a process of its own, because the game's singletons live as long as the process.
bool succeeds(const Measurement& measurement) {
    // The parent gets the child's id, or -1 if the fork failed. The status is 0 only after a
    // normal exit with code 0, so a crash counts as failure too.
    if (const pid_t child = fork(); child != 0) {
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && status == 0;
    }
    try {
        measurement.run();
    } catch (const std::exception& problem) {
        fmt::print(stderr, "bench: {}\n", problem.what());
        std::exit(EXIT_FAILURE);
    }
    // The child must end here: if it returned, it would carry on with the loop in main as a second
    // parent.
    std::exit(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bench;
    const std::vector<Measurement> measurements{
        {compareFrames,
         {"frame_vs_floor", "frame_vs_rectangles", "frame_vs_sdl", "draw_calls", "logic_vs_floor", "overdraw"}},
        {compareBursts, {"burst_vs_frame", "burst_start_vs_frame"}},
        {crowdTheTable, {"logic_growth"}},
        {playTenMinutes, {"worst_frame"}},
        {countAllocations, {"quiet_allocations"}},
        {visitRooms, {"memory_growth"}},
        {launchTheProgram, {"peak_mb", "startup_vs_wait"}},
    };

    // Names given twice count once. The views point into argv, which outlives them.
    std::set<std::string_view> wanted{argv + 1, argv + argc};
    int status = EXIT_SUCCESS;
    for (const Measurement& measurement : measurements) {
        // Takes out each name that this measurement covers, so whatever is left after the loop is
        // unknown. Two names of one measurement still run it once.
        const auto named = std::erase_if(wanted, [&](auto figure) { return measurement.figures.contains(figure); });
        // Without arguments everything runs. With "draw_calls" alone, only compareFrames does, for
        // all its figures.
        if ((argc > 1 && named == 0) || succeeds(measurement)) continue;
        fmt::print(stderr, "bench: could not measure {}\n", fmt::join(measurement.figures, ", "));
        status = EXIT_FAILURE;
    }
    if (wanted.empty()) return status;
    fmt::print(stderr, "bench: there is no figure called {}\n", fmt::join(wanted, ", "));
    return EXIT_FAILURE;
}
