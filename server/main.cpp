// reefrun-server: the web and game servers on their own, for several players to share.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "LocalServers.h"

namespace {

void serveUntilStopped(const server::LocalServers::Options& options) {
    // Blocked before any thread starts, so that every thread inherits the mask and only sigwait sees these.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::LocalServers servers{options};
    std::cout << "web server: http://" << options.listen << ':' << servers.webPort() << '\n'
              << "game server: " << options.listen << ':' << servers.gamePort() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    server::LocalServers::Options options;
    CLI::App app{"Reefrun's web and game servers"};
    app.add_option("--web-port", options.webPort, "The web server's port (default: a free one)");
    app.add_option("--game-port", options.gamePort, "The game server's port (default: a free one)");
    app.add_option("--data-dir", options.dataDir, "Where the accounts are kept")->required();
    app.add_option("--listen", options.listen, "The address to listen on")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    serveUntilStopped(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "reefrun-server: " << error.what() << '\n';
    return 1;
}
