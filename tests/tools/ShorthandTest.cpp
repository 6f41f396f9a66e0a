/*
 * Checks how the data- attributes of a drawing are expanded into copies. `expanded` puts the
 * drawing into a document with two lists of variants, and prints what its group holds afterwards,
 * so that results compare as text.
 */
#include "svg/Shorthand.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

std::string expanded(const std::string& drawing) {
    const auto document = parseXml(R"(<svg>
        <variants id="levels"><variant n="03"/><variant n="10"/></variants>
        <variants id="sides"><variant side="L"/><variant side="R"/></variants>
        <g>)" + drawing + "</g></svg>");
    expandShorthand(document.document_element(), {});
    std::string text;
    for (const auto element : document.document_element().child("g")) text += printXml(element);
    return text;
}

// Two levels times two sides give four copies, with the side changing fastest. The inner part asks
// for n from 4 up, so it is dropped at 03 and kept at 10.
TEST(Shorthand, EveryCombinationGetsItsValuesAndOnlyItsParts) {
    EXPECT_EQ(expanded(R"(<a data-each="levels sides" id="{n}{side}"><b data-if="n 4..">{side}</b></a>)"),
              R"(<a id="03L"/><a id="03R"/>)"
              R"(<a id="10L"><b data-if="n 4..">L</b></a><a id="10R"><b data-if="n 4..">R</b></a>)");
}

TEST(Shorthand, CopiesNestAndKeepTheirOwnTransform) {
    // A mirrored element becomes two, with the scale in front of its own transform. Around 2 means
    // steps of 360 / 2 = 180 degrees.
    const std::string pair = R"x(<b transform="scale(1 1)skewX(5)"/><b transform="scale(-1 1)skewX(5)"/>)x";
    EXPECT_EQ(expanded(R"x(<a data-around="2"><b data-mirror="" transform="skewX(5)"/></a>)x"),
              R"x(<a transform="rotate(0)">)x" + pair + R"x(</a><a transform="rotate(180)">)x" + pair + "</a>");
}

// In turn: a list that is not defined, a value that the chosen list lacks, and a condition without
// a range.
TEST(Shorthand, MistakesStopTheBake) {
    for (const char* bad : {R"(<a data-each="colours"/>)", R"(<a data-each="levels" id="{side}"/>)",
                            R"(<a data-each="levels" data-if="n"/>)"})
        EXPECT_THROW(expanded(bad), std::runtime_error) << bad;
}

}  // namespace
}  // namespace bake
