#include "engine/core/Engine.h"

#include <malloc.h>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Notifications.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Store.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/ParticleRecipes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

/// All that needs a window. Like `Services`, each member may use those before it.
struct Display {
    Display(const std::string& title, const EngineOptions& options)
        : window(title, options.windowSize, options.headless) {}

    Window window;
    Renderer renderer;
    Pictures pictures;
    Fonts fonts;
    ParticleRecipes particleRecipes;
    Input input;
    Stage stage;
};

/// Textures and decoded pictures take megabytes each, and they come and go with every table. Left to itself, the
/// allocator raises the size from which it maps a block of its own each time such a block is freed, and from then on
/// keeps blocks of that size in its heap after they are freed: the game grows by a page or two of pictures.
///
/// Fixing that size also fixes, at 128 KB, how much free room the allocator leaves at the top of its heap before it
/// gives it back. The software rasteriser takes and frees a few megabytes in blocks of 64 KB at every frame, and each
/// block given back came again as fresh pages, faulted in one at a time: on Mesa 22.3's llvmpipe with 15 raster
/// threads that cost a frame of lightning more than a millisecond, and a busy frame about half of one.
void placeBlocks() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    constexpr int largeBlock = 1 << 20;
    constexpr int keptRoom = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, keptRoom);
#endif
}

void openLog(const EngineOptions& options) {
    std::error_code error;
    std::filesystem::create_directories(options.dataDirectory, error);
    if (error) throw StartupError{formatted("cannot use %s: %s", options.dataDirectory.string(), error.message())};
    Log::open(options.dataDirectory / "log.txt", options.logToTerminal);
}

}  // namespace

struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : clock(options.manualClockStart),
          files(options.assetRoot, options.dataDirectory, options.packageName),
          audio(options.headless) {}

    Clock clock;
    MainThread mainThread;
    Notifications notifications;
    Scheduler scheduler;
    Files files;
    Store store;
    Audio audio;
    HttpClient http;
    std::optional<Display> display;
};

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    placeBlocks();
    openLog(options_);
    services_ = std::make_unique<Services>(options_);
}

Engine::~Engine() {
    Ref::releaseFrameObjects();
    services_.reset();
    Log::close();
}

void Engine::openWindow(const std::string& title) {
    if (!services_->display) services_->display.emplace(title, options_);
}

bool Engine::launch() {
    const bool launched = Application::get().onLaunch();
    finishFrame();
    startAnimation();
    return launched;
}

void Engine::run(std::optional<long> frameLimit) {
    using std::chrono::steady_clock;
    constexpr std::chrono::milliseconds backgroundNap{200};

    auto frameEnd = steady_clock::now();
    for (long frame = 0; !quitting_ && frame != frameLimit; ++frame) {
        update();
        if (services_->display->input.isInBackground()) {
            Input::waitForEvent(backgroundNap);
            continue;
        }
        if (animating_) {
            draw();
            services_->display->window.present();
        }
        // After a slow frame the pace starts afresh, instead of hurrying to catch up.
        const auto interval = std::chrono::duration_cast<steady_clock::duration>(frameInterval_);
        frameEnd = std::max(frameEnd + interval, steady_clock::now());
        std::this_thread::sleep_until(frameEnd);
    }
}

void Engine::update() {
    if (services_->display) services_->display->input.dispatchEvents();
    services_->mainThread.runPosted();
    if (animating_) services_->scheduler.advance(services_->clock.takeFrameTime());
    finishFrame();
}

void Engine::finishFrame() {
    Ref::releaseFrameObjects();
    // What the last scene put away to draw into again is the size of the window in memory, for pictures that the new
    // one may never draw.
    if (services_->display && services_->display->stage.changeSceneIfAsked()) {
        services_->display->renderer.forgetSpareCanvases();
    }
    Ref::releaseFrameObjects();
}

void Engine::draw() {
    Display& display = *services_->display;
    display.renderer.beginFrame(display.window.designSize(), display.window.viewport());
    display.stage.draw(display.renderer);
    display.renderer.endFrame();
}

void Engine::startAnimation() {
    animating_ = true;
    services_->clock.takeFrameTime();
}

}  // namespace engine
