/*
 * Checks how notes are read and how whole scores sound. Most tests go through `leftSideOf`, which
 * performs a score with a small band of its own and returns the first channel, to be measured for
 * pitch, peak and length.
 */
#include <gmock/gmock.h>

#include "sound/Mixer.h"
#include "sound/Score.h"
#include "svg/Svg.h"

namespace bake::sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The misspelt instrument is in the band for each score, but must cause an error only where a
// score plays it.
Samples leftSideOf(const std::string& score) {
    const auto band = parseXml(R"(<band>
        <instrument name="tone" release="0.5"><sine/></instrument>
        <instrument name="misspelt"><sine decai="1"/></instrument>
    </band>)");
    return perform(readScore(parseXml(score).document_element(), band.document_element()))[0];
}

float peakOf(std::span<const float> sound) {
    // With a projection, max returns the sample itself and not its size, so a negative one still
    // needs the outer abs.
    return std::abs(std::ranges::max(sound, {}, [](float sample) { return std::abs(sample); }));
}

// The numbers are pitch, start and length in steps. The bar line takes no step and a dash after a
// rest prolongs the rest, so one round has 5 steps and the second starts at 5.
TEST(Sound, NotationHoldsChordsAndCountsRests) {
    EXPECT_THAT(readNotes("C4+F#4 - | . - Bb3", 2), ElementsAre(Note{60, 0, 2}, Note{66, 0, 2}, Note{58, 4, 1},
                                                                Note{60, 5, 2}, Note{66, 5, 2}, Note{58, 9, 1}));
}

TEST(Sound, ANoteHasItsPitchAndTheLoudnessAskedFor) {
    const Samples sound = leftSideOf(R"(<score loudness="-20"><tone step="1" gain="7">A4</tone></score>)");
    int cycles = 0;
    // Counts the falls through zero, one for each cycle, over the first second.
    for (size_t i = 1; i < samplesIn(1); ++i) cycles += sound[i - 1] > 0 && sound[i] <= 0;
    EXPECT_EQ(cycles, 440);
    // -20 dB is a mean level of 0.1, and a sine peaks at √2 times that, about 0.141; the gain of 7
    // must make no difference.
    EXPECT_NEAR(peakOf(sound), 0.1 * std::sqrt(2), 0.002);
}

TEST(Sound, AskingForTooMuchLoudnessDoesNotClip) {
    EXPECT_FLOAT_EQ(peakOf(leftSideOf(R"(<score loudness="0"><tone>C4+E4+G4</tone></score>)")), peakCeiling);
}

TEST(Sound, TheLastNoteOfALoopRingsOnIntoItsStart) {
    // Four beats at 120 a minute last 2 seconds. A2 sounds from 1.5 to 2, so its release has to
    // wrap round to the start.
    const Samples sound = leftSideOf(R"(<score tempo="120" loop="4"><tone step="1">. . . A2</tone></score>)");
    ASSERT_EQ(sound.size(), samplesIn(2));
    EXPECT_NEAR(sound.front(), sound.back(), 0.005);
    // At 110 Hz, 0.02 seconds hold two full cycles, enough to reach the peak.
    EXPECT_GT(peakOf(std::span{sound}.first(samplesIn(0.02))), 0.9 * peakOf(sound));
}

TEST(Sound, ABadScoreSaysWhatIsWrong) {
    const std::map<std::string, std::string> reasons{
        {"<score><tone>H4</tone></score>", "\"H4\" is not a note"},
        {"<score><tone>C4++E4</tone></score>", "\"\" is not a note"},
        {"<score><tuba>C4</tuba></score>", "no instrument \"tuba\""},
        {"<score><misspelt>C4</misspelt></score>", "decai"},
        {"<score><tone>. .</tone></score>", "silent"},
    };
    for (const auto& bad : reasons)
        EXPECT_THAT([&] { leftSideOf(bad.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
}

}  // namespace
}  // namespace bake::sound
