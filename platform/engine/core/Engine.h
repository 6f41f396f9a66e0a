// Owns every service and runs the main loop. The program's `main`, or a test's driver, owns it.
#pragma once

#include <sigc++/signal.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace engine {

struct EngineOptions {
    std::filesystem::path assetRoot;
    std::filesystem::path dataDirectory;
    /// Names the writable folder inside the data directory, as on a device.
    std::string packageName = "app";
    Size windowSize{1136, 640};
    /// No display and no sound card are needed.
    bool headless = false;
    bool logToTerminal = false;
    /// When given, the clock starts here and moves only when it is advanced.
    std::optional<Clock::WallTime> manualClockStart;
};

/// Something that the engine cannot run without is absent. The message is meant for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one that a program can offer a way around: there is no display for the window.
class NoDisplay : public StartupError {
public:
    using StartupError::StartupError;
};

class Engine : public Service<Engine> {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    const EngineOptions& options() const { return options_; }

    /// Opens the window with all that draws in it. One that is already open stays, with its title.
    void openWindow(const std::string& title);
    void setFrameInterval(std::chrono::duration<double> interval) { frameInterval_ = interval; }

    /// Tells the application of its launch, and puts its first scene on stage. False when it refuses.
    bool launch();
    /// Runs frames at the frame interval until `quit`, or for that many frames.
    void run(std::optional<long> frameLimit = std::nullopt);
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// The two halves of a frame: input, posted tasks, actions, updates, timers and a scene change; then the picture.
    void update();
    void draw();

    /// While stopped, frames neither update nor draw, and the time between is lost.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }

    /// The window gained or lost the keyboard focus.
    sigc::signal<void(bool hasFocus)> onFocusChanged;

private:
    struct Services;

    void finishFrame();

    EngineOptions options_;
    std::unique_ptr<Services> services_;
    std::chrono::duration<double> frameInterval_{1.0 / 60};
    bool animating_ = true;
    bool quitting_ = false;
};

}  // namespace engine
