/*
 * Plays sounds through a dummy device and then without any, and expects the same answers about the
 * music either way. The fixture writes one short silent MP3 for both tests, which count the log
 * lines that failures leave. The driver is chosen through the environment, so that has to happen
 * before the `Audio` is made.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>

#include "engine/core/Missing.h"
#include "platform/io/FilesFixture.h"

namespace {

using engine::Audio;
using testing::ElementsAre;
using testing::HasSubstr;

/// Frames of 128 kbit/s at 44.1 kHz, with nothing in them.
std::string silentMp3() {
    std::string frame = "\xFF\xFB\x90\x44";
    // 144 × 128000 / 44100 is 417.96, which comes to 417 bytes for a frame without padding.
    // `resize` fills the rest with zeros.
    frame.resize(417);
    std::string bytes;
    for (int i = 0; i < 40; ++i) bytes += frame;
    return bytes;
}

struct Sound : FilesFixture {
    Sound() { disk.write("assets/a.mp3", silentMp3()); }

    static void expectMusicToPauseResumeAndStop(Audio& audio) {
        audio.playMusic("a.mp3");
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.pauseMusic();
        EXPECT_EQ(audio.musicState(), Audio::MusicState::paused);
        audio.resumeMusic();
        EXPECT_TRUE(audio.isMusicPlaying());
        // Once the music is stopped, neither a pause nor a resume may bring it back.
        audio.stopMusic();
        audio.pauseMusic();
        audio.resumeMusic();
        EXPECT_EQ(audio.musicState(), Audio::MusicState::stopped);
    }
};

TEST_F(Sound, ADeviceDecodesMp3AndSurvivesACorruptFile) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    disk.write("assets/corrupt.mp3", "not a sound");
    Audio audio{false};
    ASSERT_TRUE(audio.hasDevice());

    expectMusicToPauseResumeAndStop(audio);
    for (int moreThanChannels = 0; moreThanChannels < 100; ++moreThanChannels) audio.playEffect("a.mp3");
    EXPECT_THAT(log, testing::IsEmpty());

    // Three failed plays leave two lines, so a file that fails again does not add a line each
    // time.
    audio.playEffect("corrupt.mp3");
    audio.playEffect("corrupt.mp3");
    audio.playMusic("corrupt.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_THAT(log, ElementsAre(HasSubstr("corrupt.mp3"), HasSubstr("corrupt.mp3")));
}

TEST_F(Sound, WithoutADeviceItLogsOneLineAndStillNoticesMissingSounds) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio audio{false};
    expectMusicToPauseResumeAndStop(audio);
    audio.playEffect("a.mp3");
    EXPECT_THAT(log, ElementsAre(HasSubstr("no audio device")));

    std::vector<std::string> missing;
    auto listener = engine::onMissingAsset().connect([&](std::string_view name) { missing.emplace_back(name); });
    audio.playEffect("effect.mp3");
    audio.playMusic("music.mp3");
    // Disconnected while `missing`, which the listener holds by reference, still exists.
    listener.disconnect();
    EXPECT_THAT(missing, ElementsAre("effect.mp3", "music.mp3"));
}

}  // namespace
