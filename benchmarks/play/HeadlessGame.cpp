/*
 * Runs the game and its servers by hand, one step at a time. Each step goes through pass, which
 * moves the clock and lets the servers answer, and then through update; drawing is separate, so
 * frames can be played without it. Changes of scene go through waitFor. The busy table exists only
 * from sitAtBusyTable until leaveTable, and catchABomb and checkStillFiring need it.
 */
#include "play/HeadlessGame.h"

#include <GLES2/gl2.h>
#include <thread>

#include "GameApplication.h"
#include "Installation.h"
#include "common/Texts.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "figures/Figures.h"
#include "kits/lightning/LightningBolt.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using angler::Place;
using engine::Clock;

// A fixed start, shared by the engine and the servers, gives every run the same time of day.
constexpr Clock::WallTime start = std::chrono::sys_days{std::chrono::June / 10 / 2026} + 12h;
constexpr int shotsPerSecond = 5;

server::Millis millisOf(Clock::WallTime time) {
    return time.time_since_epoch() / 1ms;
}

}  // namespace

HeadlessGame::HeadlessGame()
    : serverTime_(millisOf(start)),
      servers_({.dataDir = directory_.path() / "server", .clock = [this] { return serverTime_.load(); }, .seed = 1}),
      application_(std::make_unique<GameApplication>()),
      engine_({.assetRoot = app::assetRoot(),
               .dataDirectory = directory_.path(),
               .headless = true,
               .manualClockStart = start}) {
    // Has to follow the start of the servers, which supply the port, and precede the login that
    // uses it.
    overrideSettings({{"lobby_host", "127.0.0.1"}, {"lobby_port", std::to_string(servers_.webPort())}});
    engine_.launch();
    skip(framesPerSecond);
    waitFor(Place::loginPage);
    angler::logIn();
    waitFor(Place::lobby);
}

// Defined here because the header only declares GameApplication, and unique_ptr needs the whole
// type to delete it.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::sitAtBusyTable(std::size_t fishCount) {
    sitDown(busyTable_.emplace(fishCount).port());
}

void HeadlessGame::sitAtRealTable() {
    sitDown(std::nullopt);
}

void HeadlessGame::sitDown(std::optional<int> port) {
    angler::enterRoom(port);
    waitFor(Place::table);
    angler::openFire();
    // Set to zero last, so that only frames with the finger down count towards the shots due.
    framesAtTable_ = 0;
}

void HeadlessGame::leaveTable() {
    angler::leaveRoom();
    waitFor(Place::lobby);
    // Only once the lobby is reached: until then, pass still needs the table to serve the client's
    // exit.
    busyTable_.reset();
}

void HeadlessGame::warmUp() {
    skip(6 * framesPerSecond);
}

void HeadlessGame::catchABomb() {
    busyTable_->bringABomb();
    // Gives the client time to receive the bomb and show it before it is caught.
    skip(2);
    busyTable_->catchTheBomb();
}

bool HeadlessGame::showsLightning() const {
    // A std::function, because the search calls itself for the children.
    const std::function<bool(const engine::Node&)> holdsLightning = [&](const engine::Node& node) {
        return dynamic_cast<const kits::LightningVolley*>(&node) ||
               std::ranges::any_of(node.children(), [&](const auto& child) { return holdsLightning(*child); });
    };
    return holdsLightning(*engine::Stage::get().runningScene());
}

void HeadlessGame::skip(int frames) {
    while (frames-- > 0) {
        awaitFrame();
        update();
    }
    draw();
}

void HeadlessGame::checkStillFiring() const {
    // 120 frames make 10 shots due, and 9 of them are enough.
    const int due = framesAtTable_ * shotsPerSecond / framesPerSecond;
    if (busyTable_->ownShots() < due * 9 / 10) {
        throw std::runtime_error{fmt::format("the player fired {} shots of {}", busyTable_->ownShots(), due)};
    }
}

void HeadlessGame::awaitFrame() {
    pass(1.0s / framesPerSecond);
    if (angler::place() != Place::table) return;
    angler::sweep();
    ++framesAtTable_;
}

void HeadlessGame::pass(std::chrono::duration<double> time) {
    Clock::get().advance(time);
    // The servers must have the new time before they answer below.
    serverTime_ = millisOf(Clock::get().wallTime());
    engine::HttpClient::get().waitForTransfers();
    if (busyTable_) {
        busyTable_->serve();
    } else {
        servers_.settle();
    }
}

void HeadlessGame::waitFor(Place place) {
    constexpr auto step = 1ms;
    // Gives up after 20 seconds of the game's clock. The sleep lets as much real time go by, for
    // work that does not follow that clock.
    for (auto patience = 20'000ms; angler::place() != place; patience -= step) {
        if (patience <= 0ms) throw std::runtime_error{"the game did not get to its next scene"};
        std::this_thread::sleep_for(step);
        pass(step);
        update();
    }
}

void HeadlessGame::draw() {
    engine_.draw();
    engine::Window::get().present();
}

double HeadlessGame::timeDrawWithoutRasterising() {
    // Culling both faces drops the triangles after their vertices are processed, so no pixels are
    // filled.
    glCullFace(GL_FRONT_AND_BACK);
    glEnable(GL_CULL_FACE);
    const double time = millisecondsOf([this] { engine_.draw(); });
    glDisable(GL_CULL_FACE);
    // Outside the measured time; it only keeps leftover work out of whatever is timed next.
    glFinish();
    return time;
}

}  // namespace bench
