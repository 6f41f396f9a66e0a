/*
 * Opens the sound device through SDL_mixer and plays files from memory. Music streams from bytes
 * that are kept in a member, whereas an effect is decoded at its first use and kept under its file
 * name. When the device cannot be opened, the caller gets null instead of a mixer.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int effectChannels = 32;
constexpr int anyChannel = -1;
constexpr int forEver = -1;

SDL_RWops* streamOver(const std::string& bytes) {
    // The stream points into `bytes` without copying, so the string must outlive it unchanged.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Without a sound card ALSA fills the terminal with complaints; our own line in the log says all that matters.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Silent {
        static void handle(const char*, int, const char*, int, const char*, ...) {}
    };
    // Looking the function up at run time spares a link to ALSA; where the library is not loaded,
    // the result is null.
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(Silent::handle);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    quietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, bufferSamples) != 0) {
        logLine("no audio device, playing silent: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(effectChannels);
    return std::make_unique<Mixer>();
}

Mixer::~Mixer() {
    // Members would be destroyed only after this body, but the sounds have to be freed while the
    // device is still open.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playMusic(const std::string& file, bool loop) {
    // The old piece may still read from the bytes and the stream that are replaced next, so it
    // goes first.
    music_.reset();
    musicBytes_ = Files::get().read(file).value_or("");
    musicStream_.reset(streamOver(musicBytes_));
    // SDL_FALSE leaves the stream to `musicStream_`, which must not be freed while the piece
    // plays.
    music_.reset(Mix_LoadMUS_RW(musicStream_.get(), SDL_FALSE));
    if (music_ && Mix_PlayMusic(music_.get(), loop ? forEver : 1) == 0) return true;
    logLine("cannot play %s: %s", file, SDL_GetError());
    return false;
}

void Mixer::playEffect(const std::string& file) {
    Mix_Chunk* sound = effect(file);
    // The 0 counts repeats after the first time, so the sound plays once.
    if (!sound || Mix_PlayChannel(anyChannel, sound, 0) >= 0) return;
    // Every channel is busy: the effect that has sounded longest is missed least.
    Mix_PlayChannel(Mix_GroupOldest(anyChannel), sound, 0);
}

Mix_Chunk* Mixer::effect(const std::string& file) {
    const auto [entry, isNew] = effects_.try_emplace(file);
    // A file that fails to load keeps its empty entry, so it is read and logged once and stays
    // silent afterwards.
    if (isNew) {
        const std::string bytes = Files::get().read(file).value_or("");
        // Loading decodes the whole sound, so the stream and `bytes` may go right after, unlike
        // those of the music.
        entry->second.reset(Mix_LoadWAV_RW(Stream{streamOver(bytes)}.get(), SDL_FALSE));
        if (!entry->second) logLine("cannot play %s: %s", file, SDL_GetError());
    }
    return entry->second.get();
}

}  // namespace engine
