/*
 * Launches the game inside a test. The application is made first, then the driver; settings and
 * the sound listener are in place before the launch, so that they hold from the first scene on.
 */
#include "Classes/support/TestGame.h"

#include <cstdlib>
#include <ctime>

#include "Installation.h"
#include "common/Texts.h"
#include "engine/audio/Audio.h"
#include "engine/io/HttpClient.h"
#include "lobby/login/LoadingScene.h"

namespace {

class BlankApplication : public GameApplication {
    Scene* createFirstScene() override { return make<BlankScene>(); }
};

}  // namespace

ApplicationOwner::ApplicationOwner(bool fromTheStart)
    : application_(fromTheStart ? std::make_unique<GameApplication>() : std::make_unique<BlankApplication>()) {
    static bool launched = false;
    // `exchange` returns the old value, so the first game passes and a second one in the process
    // throws.
    if (std::exchange(launched, true)) throw std::logic_error{"a process can run only one game; use ctest"};
    // Local times then read the same on every machine.
    setenv("TZ", "UTC", 1);
    tzset();
}

TestGame::TestGame(const GameOptions& options)
    : ApplicationOwner(options.fromTheStart),
      Driver({.window = options.window,
              .assetRoot = app::assetRoot(),
              .dataDirectory = options.dataDirectory,
              .start = options.start}) {
    overrideSettings(options.settings);
    Audio::get().onEffectPlayed.connect([this](const std::string& file) { sounds.push_back(file); });
    engine().launch();
}

void TestGame::startLoading() {
    Stage::get().replaceScene(LoadingScene::create());
    for (int frame = 0; frame < 3; ++frame) {
        // Lets the frame find the replies to whatever the one before it requested.
        HttpClient::get().waitForTransfers();
        step();
    }
}
