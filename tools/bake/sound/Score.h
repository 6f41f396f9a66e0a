// One piece of music or one effect, as read from art/sound. The notation is explained in
// art/sound/instruments.xml.
#pragma once

#include "sound/Instrument.h"

#include <pugixml.hpp>
#include <string_view>

namespace bake::sound {

struct Note {
    int key = 0;  // in semitones: 60 is middle C
    int step = 0;
    int steps = 1;

    bool operator==(const Note&) const = default;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double start = 0;  // seconds
    double step = 0;   // seconds
    double gain = 1;
    double pan = 0;  // from -1, left, to 1, right
};

struct Score {
    std::vector<Track> tracks;
    double loop = 0;      // seconds after which the piece starts again; 0 plays once
    double loudness = 0;  // of the loudest moment, in decibels of full scale
    double reverb = 0;
};

// Both throw std::runtime_error at whatever they cannot read.
std::vector<Note> readNotes(std::string_view text, int times = 1);
Score readScore(pugi::xml_node score, pugi::xml_node instruments);

}  // namespace bake::sound
