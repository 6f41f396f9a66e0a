/*
 * Synthesises a note as the sum of an instrument's layers. play makes a silent buffer for the held
 * time plus the release, addLayer adds a layer's tone or noise to it, and the release fade comes
 * last, over the mix. Each layer starts with its own phase and NoiseBand, so layers do not
 * influence one another.
 */
#include "sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake::sound {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double highestFrequency = 16000;

// A decay of zero or less means no fading; otherwise about 37 % is left after one decay time.
double fading(double time, double decay) {
    return decay > 0 ? std::exp(-time / decay) : 1;
}

// White noise through a band-pass filter whose centre may move from sample to sample.
class NoiseBand {
public:
    double next(double frequency, double resonance) {
        const double white = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
        const double slope = std::tan(std::numbers::pi * frequency / sampleRate);
        const double band = (bandState_ + slope * (white - lowState_)) / (1 + slope * (slope + 1 / resonance));
        bandState_ = 2 * band - bandState_;
        lowState_ += 2 * slope * band;
        // A narrow or low band lets little through; make it as loud as a sine of the same gain.
        return band / std::sqrt(slope * resonance);
    }

private:
    std::minstd_rand random_;  // the same noise in every bake
    double bandState_ = 0;
    double lowState_ = 0;
};

void addLayer(const Layer& layer, double pitch, Samples& note) {
    NoiseBand noise;
    double phase = 0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        // With a bendTime above zero, a bend of 12 starts an octave up and slides back to the
        // pitch.
        const double semitones =
            layer.bend * fading(time, layer.bendTime) + layer.vibrato * std::sin(turn * layer.vibratoRate * time);
        const double frequency = std::min(pitch * layer.ratio * std::exp2(semitones / 12), highestFrequency);
        const double depth = layer.brightness * fading(time, layer.brightnessDecay);
        const double wave = layer.noise ? noise.next(frequency, layer.resonance)
                                        : std::sin(phase + depth * std::sin(phase * layer.brightnessRatio));
        const double level = layer.gain * std::min(time / layer.attack, 1.0) * fading(time, layer.decay);
        note[i] += static_cast<float>(wave * level);
        // Summed from sample to sample, not computed from the time, so that a changing frequency
        // causes no jumps in the wave.
        phase += turn * frequency / sampleRate;
    }
}

}  // namespace

Samples Instrument::play(double frequency, double heldSeconds) const {
    const std::size_t tail = samplesIn(release);
    Samples note(samplesIn(heldSeconds) + tail);
    for (const Layer& layer : layers) {
        if (frequency * layer.ratio < highestFrequency) addLayer(layer, frequency, note);
    }
    // Runs back from the last sample, which becomes 0. Halfway through the release the share is
    // 0.5 and the level 0.25. Without a release the loop does not run, so nothing is divided by
    // zero.
    for (std::size_t left = 0; left < tail; ++left) {
        const float share = static_cast<float>(left) / static_cast<float>(tail);
        note[note.size() - 1 - left] *= share * share;
    }
    return note;
}

}  // namespace bake::sound
