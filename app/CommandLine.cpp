/*
 * Turns the program's arguments into Options, or into an exit status when parsing stops early.
 * CLI11 stores plain values itself, while the server and the window pass through readers that
 * match the whole text and then check the range of its numbers. A reader rejects by throwing
 * CLI11's own error, so the catch in readCommandLine handles it like any other misuse.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <regex>

#include "Usage.h"

namespace app {
namespace {

constexpr int badUsage = 2;
constexpr int maxPort = 65535;
constexpr int maxWindowSide = 8192;

std::filesystem::path defaultDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG standard has a relative path ignored, so that falls through to HOME, while /data
    // gives /data/reefrun.
    if (dataHome && *dataHome == '/') return std::filesystem::path{dataHome} / "reefrun";
    const char* home = std::getenv("HOME");
    return std::filesystem::path{home ? home : "."} / ".local/share/reefrun";
}

// std::stoi throws on overflow, so the callers' patterns first limit the digits to five.
bool isFromOneTo(int most, const std::string& digits) {
    return std::stoi(digits) >= 1 && std::stoi(digits) <= most;
}

ServerAddress readServer(const std::string& text) {
    std::smatch parts;
    // An IPv6 address needs its brackets and keeps them: [::1]:8080 gives the host [::1]. Port
    // 70000 matches, but fails the range check.
    if (!std::regex_match(text, parts, std::regex{R"(([\w.-]+|\[[0-9A-Fa-f:]+\]):(\d{1,5}))"}) ||
        !isFromOneTo(maxPort, parts[2])) {
        throw CLI::ValidationError{"--server", "expected HOST:PORT, such as 127.0.0.1:8080"};
    }
    return {parts[1], std::stoi(parts[2])};
}

engine::Size readWindow(const std::string& text) {
    std::smatch parts;
    if (!std::regex_match(text, parts, std::regex{R"((\d{1,5})x(\d{1,5}))"}) || !isFromOneTo(maxWindowSide, parts[1]) ||
        !isFromOneTo(maxWindowSide, parts[2])) {
        throw CLI::ValidationError{"--window", "expected WxH with sides from 1 to 8192, such as 1280x720"};
    }
    return {std::stoi(parts[1]), std::stoi(parts[2])};
}

}  // namespace

std::variant<Options, int> readCommandLine(int argc, const char* const* argv) {
    Options options{.dataDirectory = defaultDataDirectory()};

    // The options are described in the usage alone.
    CLI::App parser;
    parser.formatter_fn([](const CLI::App*, const std::string&, CLI::AppFormatMode) { return std::string{usage}; });
    parser.failure_message(CLI::FailureMessage::help);
    parser.add_option_function<std::string>("--server",
                                            [&](const std::string& text) { options.server = readServer(text); });
    parser.add_option("--data-dir", options.dataDirectory);
    parser.add_option_function<std::string>("--window",
                                            [&](const std::string& text) { options.window = readWindow(text); });
    parser.add_flag("--headless", options.headless);
    parser.add_option("--frames", options.frames)->check(CLI::Range(0, std::numeric_limits<int>::max()));
    parser.add_option("--screenshot", options.screenshot);
    parser.add_flag("--verbose", options.verbose);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help is thrown too, with code 0; CLI11's various error codes all become 2.
        return parser.exit(error) == 0 ? EXIT_SUCCESS : badUsage;
    }
    return options;
}

}  // namespace app
