/*
 * Plans one MP3 for every score element found in the sound sources. Scores are read while
 * planning, so mistakes in the notation show up then; performing and encoding are left to the
 * job's function.
 */
#include "sound/Sounds.h"

#include "sound/Mixer.h"
#include "sound/Mp3.h"
#include "sound/Score.h"
#include "svg/Svg.h"

namespace bake {

void planSounds(Plan& plan) {
    const std::filesystem::path bandPath = plan.art() / "sound/instruments.xml";
    plan.forEachSource("sound", ".xml", [&](const auto& path) {
        const std::string bandText = readFile(bandPath);
        const auto band = blaming(bandPath, [&] { return parseXml(bandText); });
        const pugi::xml_document document = parseXml(readFile(path));
        for (const auto& found : document.select_nodes("//score")) {
            const std::string out = found.node().attribute("out").value();
            if (out.empty()) fail("a score needs an \"out\"");
            // The text of the whole band goes in, so a change to one instrument alters this for
            // every score.
            plan.add({path, bandText + printXml(found.node()),
                      [out, score = sound::readScore(found.node(), band.document_element())] {
                          return Files{{out, sound::encodeMp3(sound::perform(score))}};
                      }});
        }
    });
}

}  // namespace bake
