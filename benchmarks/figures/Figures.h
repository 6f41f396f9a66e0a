// The measurements, and the stopwatch and the arithmetic that they share. Figures go to standard output, and the
// times and sizes behind them to standard error.
#pragma once

#include <fmt/core.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

namespace bench {

/// Each busy frame against the quads that it fills in one draw, against its pictures as whole rectangles in one draw,
/// and against SDL's renderer.
void compareFrames();
/// The frames of a bomb's lightning against the busy frames around them.
void compareBursts();
/// The logic at ten times the fish.
void crowdTheTable();
void playTenMinutes();
void countAllocations();
void visitRooms();
/// The desktop program itself, from its launch to the busy table.
void launchTheProgram();

inline void report(std::string_view figure, double value, int decimals = 2) {
    fmt::print("{}: {:.{}f}\n", figure, value, decimals);
    std::fflush(stdout);
}

template <class... Args>
void explain(fmt::format_string<Args...> format, Args&&... args) {
    fmt::print(stderr, "  ({})\n", fmt::format(format, std::forward<Args>(args)...));
}

double millisecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

inline double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(static_cast<double>(samples.size()) * percent / 100));
}

inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 50);
}

}  // namespace bench
