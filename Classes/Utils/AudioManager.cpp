/*
 * Stands between the game and the audio engine: each request to play or resume first reads the
 * player's switches from the store, and each change of volume goes to the store and the engine
 * together. No setting is cached here, so the store is the only state, and a changed switch counts
 * from the next request on.
 */
#include "Utils/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/io/Store.h"

using engine::Audio;
using engine::Store;

namespace {

// Settings are saved under these exact spellings. Correcting one would make the game miss what
// players have already stored and fall back to the defaults.
constexpr const char* canPlayMusicKey = "CAN_PLAY_BACKGOUND_MUSIC";
constexpr const char* canPlayEffectsKey = "CAN_PLAY_SOUNDEFFECT";
constexpr const char* musicVolumeKey = "BACKGOUND_MUSIC_VOLUME";
constexpr const char* effectsVolumeKey = "SOUNDEFFECT_VOLUME";
constexpr const char* hidePublicKey = "IS_HIDE_PUBLIC";
constexpr const char* soundOffKey = "IS_SOUNDOFF";
constexpr const char* vibrateKey = "IS_VIRBRATE";
constexpr float defaultVolume = 0.5F;

}  // namespace

AudioManager* AudioManager::getInstance() {
    // Built on the first call, when the constructor runs init and so hands the stored volumes to
    // the engine before anything is played through this class.
    static AudioManager instance;
    return &instance;
}

bool AudioManager::init() {
    Audio::get().setMusicVolume(getBackgroundVolumn());
    Audio::get().setEffectsVolume(getSoundEffectVolumn());
    return true;
}

void AudioManager::playSound(const std::string& file) {
    if (isCanPlaySoundEffect()) Audio::get().playEffect(file);
}

void AudioManager::playBackgroundMusic(const std::string& file, bool loop) {
    // With the music switched off, a request to play also silences a piece that is still sounding
    // from before.
    if (!isCanPlayBackgroundMusic()) return pauseBackgroundMusic();
    if (!Audio::get().isMusicPlaying()) Audio::get().playMusic(file, loop);
}

void AudioManager::pauseBackgroundMusic() {
    Audio::get().pauseMusic();
}

void AudioManager::resumeBackgroundMusic() {
    Audio::get().resumeMusic();
}

void AudioManager::stopBackgroundMusic() {
    Audio::get().stopMusic();
}

void AudioManager::stopAll() {
    stopBackgroundMusic();
    Audio::get().stopEffects();
}

void AudioManager::pauseAll() {
    pauseBackgroundMusic();
    Audio::get().stopEffects();
}

void AudioManager::resumeAll() {
    // The two switches are checked separately, so music can come back while effects stay off, and
    // the other way round.
    if (isCanPlayBackgroundMusic()) resumeBackgroundMusic();
    if (isCanPlaySoundEffect()) Audio::get().resumeEffects();
}

void AudioManager::setBackgroundVolume(float volume) {
    Store::get().save(musicVolumeKey, volume);
    Audio::get().setMusicVolume(volume);
}

void AudioManager::setSoundVolume(float volume) {
    Store::get().save(effectsVolumeKey, volume);
    Audio::get().setEffectsVolume(volume);
}

float AudioManager::getBackgroundVolumn() const {
    return Store::get().getFloat(musicVolumeKey, defaultVolume);
}

float AudioManager::getSoundEffectVolumn() const {
    return Store::get().getFloat(effectsVolumeKey, defaultVolume);
}

void AudioManager::setCanPlayBackgroundMusic(bool can) {
    Store::get().save(canPlayMusicKey, can);
}

void AudioManager::setCanPlaySound(bool can) {
    Store::get().save(canPlayEffectsKey, can);
}

// Overwrites both single switches, and does not remember them: with music on and effects off,
// turning the sound off and on again leaves both on.
void AudioManager::setSoundOff(bool off) {
    Store::get().save(soundOffKey, off);
    setCanPlayBackgroundMusic(!off);
    setCanPlaySound(!off);
}

void AudioManager::setHidePublic(bool hide) {
    Store::get().save(hidePublicKey, hide);
}

void AudioManager::setVirbrate(bool vibrate) {
    Store::get().save(vibrateKey, vibrate);
}

bool AudioManager::isCanPlayBackgroundMusic() const {
    return Store::get().getBool(canPlayMusicKey, true);
}

bool AudioManager::isCanPlaySoundEffect() const {
    return Store::get().getBool(canPlayEffectsKey, true);
}

bool AudioManager::isSoundOff() const {
    return Store::get().getBool(soundOffKey);
}

bool AudioManager::isHidePublic() const {
    return Store::get().getBool(hidePublicKey);
}

bool AudioManager::isVirbrate() const {
    return Store::get().getBool(vibrateKey);
}
