// A voice of the synthesiser: layers of tone and noise that sound together at a note's pitch.
// Scores hold copies of the instruments that they play.
#pragma once

#include "sound/Samples.h"

namespace bake::sound {

// Times are in seconds and intervals in semitones.
struct Layer {
    bool noise = false;  // a band of noise around the pitch, in place of a sine
    double ratio = 1;    // of the note's frequency
    double gain = 1;
    double attack = 0.002;
    double decay = 0;  // until a third of the level is left; 0 holds the note
    double bend = 0;   // the note starts this far off and settles within about bendTime
    double bendTime = 0.05;
    double vibrato = 0;
    double vibratoRate = 5.5;
    double brightness = 0;  // how deeply a second sine, at brightnessRatio, modulates the phase
    double brightnessRatio = 1;
    double brightnessDecay = 0;
    double resonance = 1;  // narrows the band of noise
};

struct Instrument {
    std::vector<Layer> layers;
    double release = 0.05;  // how long a note takes to fade once it is let go

    Samples play(double frequency, double heldSeconds) const;
};

}  // namespace bake::sound
