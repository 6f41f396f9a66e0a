#include "sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "core/Error.h"
#include "sound/Score.h"

namespace bake::sound {
namespace {

constexpr double reverbSeconds = 1.6;
constexpr double momentSeconds = 0.15;  // about as long as the ear takes to judge loudness
constexpr float inaudible = 0.001F;

double frequencyOf(int key) {
    return 440 * std::exp2((key - 69) / 12.0);
}

void mixInto(Samples& mix, std::size_t start, const Samples& sound, double gain) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * static_cast<float>(gain);
}

void playTrack(const Track& track, Stereo& mix) {
    const double angle = (track.pan + 1) * std::numbers::pi / 4;
    std::map<std::pair<int, int>, Samples> played;  // by key and length: most notes come back many times
    for (const Note& note : track.notes) {
        Samples& sound = played[{note.key, note.steps}];
        if (sound.empty()) sound = track.instrument.play(frequencyOf(note.key), note.steps * track.step);
        const std::size_t start = samplesIn(track.start + note.step * track.step);
        mixInto(mix[0], start, sound, track.gain * std::cos(angle));
        mixInto(mix[1], start, sound, track.gain * std::sin(angle));
    }
}

// The sound's repeats at one distance, each duller and softer than the last.
Samples echoes(const Samples& dry, std::size_t delay) {
    const auto feedback =
        static_cast<float>(std::pow(inaudible, static_cast<double>(delay) / samplesIn(reverbSeconds)));
    Samples wet(dry.size());
    float dulled = 0;
    for (std::size_t i = delay; i < wet.size(); ++i) {
        dulled += 0.55F * (dry[i - delay] + wet[i - delay] - dulled);
        wet[i] = dulled * feedback;
    }
    return wet;
}

// Smears each echo in time without changing its colour.
void diffuse(Samples& sound, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = sound[i] + 0.6F * delayed;
        sound[i] = delayed - 0.6F * line[i % delay];
    }
}

void addReverb(Stereo& mix, double amount) {
    // Primes, so that the echoes never fall together; each ear hears its own.
    constexpr std::size_t delays[2][5] = {{1201, 1453, 1699, 1973, 2281}, {1259, 1427, 1759, 2011, 2213}};
    for (std::size_t side = 0; side < mix.size(); ++side) {
        Samples& dry = mix[side];
        dry.resize(dry.size() + samplesIn(reverbSeconds));
        Samples wet;
        for (const std::size_t delay : delays[side]) mixInto(wet, 0, echoes(dry, delay), 0.3);
        for (const std::size_t delay : {521U, 307U, 113U}) diffuse(wet, delay);
        mixInto(dry, 0, wet, amount);
    }
}

// What rings on past the end is heard at the start, as it will be when the piece comes round.
void closeLoop(Samples& sound, std::size_t length) {
    for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
    sound.resize(length);
}

double powerAt(const Stereo& mix, std::size_t i) {
    return (mix[0][i] * mix[0][i] + mix[1][i] * mix[1][i]) / 2;
}

float peakAt(const Stereo& mix, std::size_t i) {
    return std::max(std::abs(mix[0][i]), std::abs(mix[1][i]));
}

void setLoudness(Stereo& mix, double decibels) {
    constexpr std::size_t moment = samplesIn(momentSeconds);
    double energy = 0;
    double loudest = 0;
    float peak = 0;
    for (std::size_t i = 0; i < mix[0].size(); ++i) {
        energy += powerAt(mix, i) - (i >= moment ? powerAt(mix, i - moment) : 0);
        loudest = std::max(loudest, energy);
        peak = std::max(peak, peakAt(mix, i));
    }
    if (peak == 0) fail("the score is silent");
    const auto wanted = static_cast<float>(std::pow(10, decibels / 20) / std::sqrt(loudest / moment));
    const float gain = std::min(wanted, peakCeiling / peak);
    for (Samples& side : mix) {
        for (float& sample : side) sample *= gain;
    }
}

// An effect occupies one of the game's few channels for as long as it lasts.
void trimSilence(Stereo& mix) {
    std::size_t length = mix[0].size();
    while (length > 0 && peakAt(mix, length - 1) < inaudible) --length;
    for (Samples& side : mix) side.resize(length);
}

}  // namespace

Stereo perform(const Score& score) {
    Stereo mix;
    for (const Track& track : score.tracks) playTrack(track, mix);
    if (score.reverb > 0) addReverb(mix, score.reverb);
    if (score.loop > 0) {
        for (Samples& side : mix) closeLoop(side, samplesIn(score.loop));
    }
    setLoudness(mix, score.loudness);
    if (score.loop == 0) trimSilence(mix);
    return mix;
}

}  // namespace bake::sound
