/*
 * Kills the game while it saves and checks that the stored login and volume survive. Each launch
 * runs in a child process on the same data directory: the first saves and dies, the later ones die
 * during a write. The parent then starts a game there and reads the values back.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <csignal>

#include "Classes/support/TestGame.h"
#include "Utils/AudioManager.h"
#include "common/LoginManager.h"
#include "engine/core/Log.h"

namespace {

void die(int = 0) {
    // SIGKILL cannot be caught, so no destructor or buffer flush tidies up.
    kill(getpid(), SIGKILL);
}

/// The system cuts the next write short at that size, and then signals.
void dieOnceAFileHas(rlim_t bytes) {
    // The log must be closed first, or its own writes could reach the limit before the save does.
    Log::close();
    std::signal(SIGXFSZ, die);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

class KilledGameDeathTest : public testing::Test {
protected:
    /// In a process of its own, which `play` must get killed.
    void launchAndGetKilled(const std::function<void()>& play) {
        const auto launch = [&] {
            // Set in the child, so the parent's environment stays as it was.
            setenv("TMPDIR", disk.path().c_str(), 1);
            const TestGame game{options};
            play();
        };
        EXPECT_EXIT(launch(), testing::KilledBySignal(SIGKILL), "");
    }

    TempDirectory disk;
    const GameOptions options{.dataDirectory = disk.path() / "data"};
};

TEST_F(KilledGameDeathTest, KeepsTheLoginAndTheSettingsWhereverAWriteIsCut) {
    LoginManager* logins = LoginManager::getInstance();
    launchAndGetKilled([&] {
        logins->setUserName("nemo");
        logins->setPassword("digest");
        logins->setAutoLogin(true);
        AudioManager::getInstance()->setSoundVolume(0.25);
        die();
    });
    // 0 stops the very first byte, while 60 lets the start of a file through.
    for (const rlim_t bytes : {0, 60}) {
        launchAndGetKilled([&] {
            dieOnceAFileHas(bytes);
            logins->setUserName("dory");
        });
    }

    const TestGame game{options};
    EXPECT_EQ(logins->getUserName(), "nemo");
    EXPECT_EQ(logins->getPassword(), "digest");
    EXPECT_TRUE(logins->isAutoLogin());
    EXPECT_EQ(AudioManager::getInstance()->getSoundEffectVolumn(), 0.25);
}

}  // namespace
