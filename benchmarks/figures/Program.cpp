// Launches the desktop program as a new player would, Java, servers, mixer and all, with the stowaway on board.
#include <array>
#include <memory>
#include <optional>

#include "figures/Figures.h"
#include "support/TempDirectory.h"

namespace bench {
namespace {

// Divides the startup time to make it a ratio: a median of 1500 ms is reported as 1.5.
constexpr double loadingWaitMilliseconds = 1000;

class Launch {
public:
    explicit Launch(int secondsAtTable) {
        // Because of exec, no shell stays between the pipe and the program, and env sets the
        // variables for the program alone.
        const std::string command = fmt::format(
            "exec env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LD_PRELOAD='{}' STOWAWAY_SECONDS={} '{}' "
            "--data-dir '{}'",
            REEFRUN_STOWAWAY, secondsAtTable, REEFRUN_PROGRAM, directory_.path().string());
        output_.reset(popen(command.c_str(), "r"));
    }

    std::string nextLine() {
        std::array<char, 64> line{};
        if (!output_ || !std::fgets(line.data(), line.size(), output_.get())) {
            throw std::runtime_error{"the desktop program ended early"};
        }
        return line.data();
    }

private:
    TempDirectory directory_;
    // Declared after directory_, so it is destroyed first: pclose waits for the program to end
    // while its data directory still exists.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output_{nullptr, pclose};
};

double timeToLoginPage() {
    // Lives outside the timed lambda, so that waiting for the program to exit is not counted as
    // startup.
    std::optional<Launch> launch;
    return millisecondsOf([&launch] { launch.emplace(0).nextLine(); });
}

}  // namespace

void launchTheProgram() {
    {
        constexpr int secondsAtTable = 12;
        Launch playing{secondsAtTable};
        // The first line only marks the start, and the peak comes in the second.
        playing.nextLine();
        report("peak_mb", std::stod(playing.nextLine()), 0);
    }
    std::vector<double> startups(3);
    std::ranges::generate(startups, timeToLoginPage);
    report("startup_vs_wait", median(startups) / loadingWaitMilliseconds);
}

}  // namespace bench
