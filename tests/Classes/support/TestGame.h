// The driver with the game launched in it, through the real delegate and on the baked assets. The game's singletons
// live as long as the process, so a process runs one of these: start tests through ctest, or one by --gtest_filter.
#pragma once

#include <map>

#include "GameApplication.h"
#include "http/records/Latest.h"
#include "support/Driver.h"
#include "ui/CommonScene.h"

/// An empty scene that counts the presses of Back that reach it.
class BlankScene : public CommonScene {
public:
    void backBottonClick() override { ++backPresses; }
    int backPresses = 0;
};

struct GameOptions {
    Size window{1136, 640};
    /// The game's own first scene, instead of a `BlankScene`.
    bool fromTheStart = false;
    /// Laid over "configs/common.property".
    std::map<std::string, std::string> settings;
    /// When empty, a new directory.
    std::filesystem::path dataDirectory;
    Clock::WallTime start = DriverOptions{}.start;
};

/// Has the application made before the engine and destroyed after it, as in the desktop program.
class ApplicationOwner {
protected:
    explicit ApplicationOwner(bool fromTheStart);

private:
    std::unique_ptr<GameApplication> application_;
};

class TestGame : private ApplicationOwner, public Driver {
public:
    explicit TestGame(const GameOptions& options = {});

    /// Shows the loading scene and steps until the web server has answered its version check, before the pictures
    /// are loaded.
    void startLoading();

    /// The effects played so far, oldest first.
    std::vector<std::string> sounds;
};

/// Sets a figure of the player's record as though the game had just learnt it.
template <class T, class Value>
void learn(Latest<T>& figure, Value value) {
    figure.take(T(std::move(value)), Recency::next());
}
