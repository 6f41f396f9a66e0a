/*
 * Turns a score's XML into plain structs, with note names as semitone numbers and beats as
 * seconds. Each child of the score is a track: its element name picks the instrument and its text
 * is parsed one step at a time. The result holds no XML nodes, so it can outlive both documents.
 * Unknown instruments, settings and notes throw.
 */
#include "sound/Score.h"

#include <map>
#include <sstream>

#include "core/Error.h"

namespace bake::sound {
namespace {

// A letter's place in the scale is its distance from C in semitones, the blanks standing for the
// black keys. A4 gives 12 * 5 + 9 = 69, C#4 gives 61 and Bb3 gives 48 + 11 - 1 = 58.
int readKey(const std::string& name) {
    constexpr std::string_view scale = "C D EF G A B";
    const std::size_t letter = scale.find(name.empty() ? '?' : name.front());
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    // An empty name looks up '?', which is not in the scale, so the first test settles it before
    // back() is called.
    if (letter == scale.npos || !(name.size() == 2 || sharp || flat) || name.back() < '0' || name.back() > '9') {
        fail("\"{}\" is not a note", name);
    }
    const int octave = name.back() - '0';
    return 12 * (octave + 1) + static_cast<int>(letter) + (sharp ? 1 : 0) - (flat ? 1 : 0);
}

Layer readLayer(pugi::xml_node element) {
    static const std::map<std::string_view, double Layer::*> settings{
        {"ratio", &Layer::ratio},
        {"gain", &Layer::gain},
        {"attack", &Layer::attack},
        {"decay", &Layer::decay},
        {"bend", &Layer::bend},
        {"bend-time", &Layer::bendTime},
        {"vibrato", &Layer::vibrato},
        {"vibrato-rate", &Layer::vibratoRate},
        {"brightness", &Layer::brightness},
        {"brightness-ratio", &Layer::brightnessRatio},
        {"brightness-decay", &Layer::brightnessDecay},
        {"resonance", &Layer::resonance},
    };
    Layer layer{.noise = element.name() == std::string_view{"noise"}};
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const auto setting = settings.find(attribute.name());
        if (setting == settings.end()) fail("a layer has no setting \"{}\"", attribute.name());
        layer.*setting->second = attribute.as_double();
    }
    // Text that is not a number reads as 0, so this also catches a mistyped value of these two.
    if (layer.attack <= 0 || layer.resonance <= 0) fail("attack and resonance must be above 0");
    return layer;
}

Instrument readInstrument(pugi::xml_node instruments, const char* name) {
    const pugi::xml_node element = instruments.find_child_by_attribute("name", name);
    if (!element) fail("there is no instrument \"{}\"", name);
    Instrument instrument;
    instrument.release = element.attribute("release").as_double(instrument.release);
    for (const pugi::xml_node layer : element.children()) instrument.layers.push_back(readLayer(layer));
    return instrument;
}

}  // namespace

// Bars take no time; every other word lasts one step. In "C4+E4 - . G4" the chord starts at step 0
// and lasts 2, step 2 is a rest, and G4 starts at step 3.
std::vector<Note> readNotes(std::string_view text, int times) {
    std::vector<Note> notes;
    std::size_t chordStart = 0;  // the notes from here on are still held
    int step = 0;
    // The step and chordStart carry over between passes, so a dash that opens a repeat prolongs
    // the last chord of the pass before.
    for (int pass = 0; pass < times; ++pass) {
        std::istringstream words{std::string{text}};
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            if (word == "-") {
                for (std::size_t held = chordStart; held < notes.size(); ++held) ++notes[held].steps;
            } else {
                // A rest leaves this at the end of the list, so a dash after it lengthens nothing.
                chordStart = notes.size();
                std::istringstream chord{word == "." ? "" : word};
                for (std::string name; std::getline(chord, name, '+');) notes.push_back({readKey(name), step});
            }
            ++step;
        }
    }
    return notes;
}

Score readScore(pugi::xml_node score, pugi::xml_node instruments) {
    // At tempo 120 a beat is 0.5 s, and the default step of half a beat is 0.25 s. The start and
    // the loop are given in beats too.
    const double beat = 60 / score.attribute("tempo").as_double(60);
    std::vector<Track> tracks;
    for (const pugi::xml_node track : score.children()) {
        tracks.push_back({.instrument = readInstrument(instruments, track.name()),
                          .notes = readNotes(track.text().get(), track.attribute("times").as_int(1)),
                          .start = track.attribute("at").as_double() * beat,
                          .step = track.attribute("step").as_double(0.5) * beat,
                          .gain = track.attribute("gain").as_double(1),
                          .pan = track.attribute("pan").as_double()});
    }
    return {.tracks = std::move(tracks),
            .loop = score.attribute("loop").as_double() * beat,
            .loudness = score.attribute("loudness").as_double(-16),
            .reverb = score.attribute("reverb").as_double()};
}

}  // namespace bake::sound
