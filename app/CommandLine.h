// The desktop program's options.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Geometry.h"

namespace app {

struct ServerAddress {
    std::string host;
    int port = 0;
};

struct Options {
    /// Without one, the program runs servers of its own.
    std::optional<ServerAddress> server;
    std::filesystem::path dataDirectory;
    engine::Size window{1136, 640};
    bool headless = false;
    std::optional<long> frames;
    std::filesystem::path screenshot;
    bool verbose = false;
};

/// The options, or else the status to exit with, once the usage has been printed.
std::variant<Options, int> readCommandLine(int argc, const char* const* argv);

}  // namespace app
