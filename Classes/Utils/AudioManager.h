// Plays the music and the effects as the player's stored sound settings allow. One for the process.
// "Volumn" is volume and "Virbrate" is vibrate.
#pragma once

#include <string>

class AudioManager {
public:
    static AudioManager* getInstance();

    /// Applies the stored volumes.
    bool init();

    void playSound(const std::string& file);
    /// Music that is already playing goes on: stop it first to change the piece.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();

    void stopAll();
    /// Effects are stopped, not paused.
    void pauseAll();
    void resumeAll();

    void setBackgroundVolume(float volume);
    void setSoundVolume(float volume);
    float getBackgroundVolumn() const;
    float getSoundEffectVolumn() const;

    // The switches are only stored: nothing starts or stops until the next call above.
    void setCanPlayBackgroundMusic(bool can);
    void setCanPlaySound(bool can);
    void setSoundOff(bool off);
    void setHidePublic(bool hide);
    void setVirbrate(bool vibrate);
    bool isCanPlayBackgroundMusic() const;
    bool isCanPlaySoundEffect() const;
    bool isSoundOff() const;
    bool isHidePublic() const;
    bool isVirbrate() const;
    /// Only tells whether vibration is allowed.
    bool vibrate() const { return isVirbrate(); }

private:
    AudioManager() { init(); }
};
