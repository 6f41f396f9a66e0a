/*
 * Keeps the state of music and effects, and passes changes on to the mixer when there is one.
 * Without it, calls still check that files exist, change the state and emit the signal. Pausing
 * and resuming go by `musicState()`, not by the stored field, which can lag behind the device.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int allChannels = -1;

bool isThere(const std::string& file) {
    if (Files::get().exists(file)) return true;
    reportMissing("sound", file);
    return false;
}

float validVolume(float volume) {
    // NaN fails the comparison too and becomes 0, so it never reaches the rounding below.
    return volume > 0 ? std::min(volume, 1.0F) : 0;
}

int mixerVolume(float volume) {
    // SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

Audio::Audio(bool headless) : mixer_(headless ? nullptr : Mixer::open()) {}

Audio::~Audio() = default;

void Audio::playMusic(const std::string& file, bool loop) {
    stopMusic();
    // By now the old piece has stopped. On failure the state stays stopped and `musicFile_` keeps
    // its former name.
    if (!isThere(file) || (mixer_ && !mixer_->playMusic(file, loop))) return;
    musicFile_ = file;
    musicState_ = MusicState::playing;
}

void Audio::pauseMusic() {
    if (musicState() != MusicState::playing) return;
    if (mixer_) Mix_PauseMusic();
    musicState_ = MusicState::paused;
}

void Audio::resumeMusic() {
    if (musicState() != MusicState::paused) return;
    if (mixer_) Mix_ResumeMusic();
    musicState_ = MusicState::playing;
}

void Audio::stopMusic() {
    if (mixer_) Mix_HaltMusic();
    musicState_ = MusicState::stopped;
}

Audio::MusicState Audio::musicState() const {
    // A piece that does not loop ends without a call to this class. Mix_PlayingMusic also counts
    // paused music, so a pause is not taken for the end.
    const bool hasRunOut = mixer_ && !Mix_PlayingMusic();
    return hasRunOut ? MusicState::stopped : musicState_;
}

void Audio::playEffect(const std::string& file) {
    if (!isThere(file)) return;
    if (mixer_) mixer_->playEffect(file);
    onEffectPlayed.emit(file);
}

void Audio::pauseEffects() {
    if (mixer_) Mix_Pause(allChannels);
    effectsPaused_ = true;
}

void Audio::resumeEffects() {
    if (mixer_) Mix_Resume(allChannels);
    effectsPaused_ = false;
}

void Audio::stopEffects() {
    if (mixer_) Mix_HaltChannel(allChannels);
    effectsPaused_ = false;
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = validVolume(volume);
    if (mixer_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = validVolume(volume);
    if (mixer_) Mix_Volume(allChannels, mixerVolume(effectsVolume_));
}

}  // namespace engine
