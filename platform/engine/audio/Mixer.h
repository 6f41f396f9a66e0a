// The open sound device and the sounds decoded for it. `Audio` owns it.
#pragma once

#include <SDL_mixer.h>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Mixer {
public:
    /// Null, and a line in the log, where there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    bool playMusic(const std::string& file, bool loop);
    void playEffect(const std::string& file);

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
        void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    };
    /// The mixer can be told to close a stream itself, but forgets to for some corrupt files.
    using Stream = std::unique_ptr<SDL_RWops, Free>;

    Mix_Chunk* effect(const std::string& file);

    /// Music is decoded from these as it plays.
    std::string musicBytes_;
    Stream musicStream_;
    std::unique_ptr<Mix_Music, Free> music_;
    /// Null for a file that cannot be decoded, so that it is tried once.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
};

}  // namespace engine
