// The desktop program: it does for the game what a phone would, and runs the servers unless it is given one.

#include <fstream>
#include <future>
#include <iostream>

#include "Activity.h"
#include "CommandLine.h"
#include "GameApplication.h"
#include "Installation.h"
#include "JavaPart.h"
#include "LocalServers.h"
#include "common/Texts.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Jni.h"
#include "engine/render/Renderer.h"
#include "kits/analytics/TalkingData.h"

namespace {

namespace fs = std::filesystem;
using namespace app;
using namespace engine;

constexpr const char* windowTitle = "蓝湾渔趣记";

/// It will hold the player's identity and stored login.
void makePrivateDirectory(const fs::path& directory) {
    std::error_code reportedByTheEngine;
    if (fs::create_directories(directory, reportedByTheEngine)) fs::permissions(directory, fs::perms::owner_all);
}

void pointGameAt(const ServerAddress& server) {
    if (!Files::get().exists(settingsFile))
        throw StartupError{"The game's files are missing from " + assetRoot().string()};
    overrideSettings({{"lobby_host", server.host}, {"lobby_port", std::to_string(server.port)}});
}

void saveScreenshot(const fs::path& path) {
    Engine::get().draw();
    std::ofstream file{path, std::ios::binary};
    file << Renderer::get().readPixels().encodePng() << std::flush;
    if (!file) throw std::runtime_error{formatted("The screenshot cannot be written to %s.", path.string())};
}

// The engine turns SIGINT and SIGTERM into the closing of the window, so every way out unwinds through here.
void play(const Options& options) {
    makePrivateDirectory(options.dataDirectory);
    std::optional<server::LocalServers> ownServers;

    const JavaPart java;
    // While the window opens; not before Java, which sets the locale that the servers read their numbers in.
    std::future<void> serversStarting;
    if (!options.server) {
        serversStarting = std::async(std::launch::async, [&ownServers, &options] {
            ownServers.emplace(server::LocalServers::Options{.dataDir = options.dataDirectory / "server"});
        });
    }
    kits::TalkingData::get().setJavaVm(Jni::vm());
    GameApplication application;
    Engine engine{{.assetRoot = assetRoot(),
                   .dataDirectory = options.dataDirectory,
                   .packageName = packageName,
                   .windowSize = options.window,
                   .headless = options.headless,
                   .logToTerminal = options.verbose}};
    try {
        engine.openWindow(windowTitle);
    } catch (const NoDisplay& problem) {
        throw NoDisplay{std::string{problem.what()} + " Run it with --headless to go on without a window."};
    }
    const Activity activity;

    if (serversStarting.valid()) serversStarting.get();
    pointGameAt(options.server ? *options.server : ServerAddress{"127.0.0.1", ownServers->webPort()});

    if (!engine.launch()) throw StartupError{"The game did not launch."};
    engine.run(options.frames);
    if (!options.screenshot.empty()) saveScreenshot(options.screenshot);
}

}  // namespace

int main(int argc, char** argv) try {
    const auto commandLine = readCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&commandLine)) return *status;
    play(std::get<Options>(commandLine));
    return EXIT_SUCCESS;
} catch (const std::exception& problem) {
    std::cerr << "reefrun: " << problem.what() << '\n';
    return EXIT_FAILURE;
}
