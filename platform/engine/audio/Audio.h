// One piece of music and any number of sound effects. Without a sound device it keeps the same state, in silence.
#pragma once

#include <sigc++/signal.h>
#include <memory>
#include <string>

#include "engine/core/Service.h"

namespace engine {

class Mixer;

class Audio : public Service<Audio> {
public:
    enum class MusicState { stopped, playing, paused };

    explicit Audio(bool headless);
    ~Audio();

    bool hasDevice() const { return mixer_ != nullptr; }

    /// Replaces the current piece.
    void playMusic(const std::string& file, bool loop = true);
    void pauseMusic();
    /// Only paused music resumes: what was stopped stays so.
    void resumeMusic();
    void stopMusic();
    MusicState musicState() const;
    bool isMusicPlaying() const { return musicState() == MusicState::playing; }
    /// The piece that was started last.
    const std::string& musicFile() const { return musicFile_; }

    void playEffect(const std::string& file);
    /// These three act on the effects that are sounding, not on later ones.
    void pauseEffects();
    void resumeEffects();
    void stopEffects();
    bool areEffectsPaused() const { return effectsPaused_; }

    /// Volumes run from 0 to 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

    sigc::signal<void(const std::string& file)> onEffectPlayed;

private:
    std::unique_ptr<Mixer> mixer_;
    std::string musicFile_;
    MusicState musicState_ = MusicState::stopped;
    bool effectsPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
