// Bakes the drawings under art/pictures.
//
// NAME.svg becomes image/NAME.png, or the path in its root's `data-out`. A sheet holds a family of pictures instead:
// each top-level <symbol> with a `data-out`, a width and a height is one. Where there is a `data-atlas` too, on the
// symbol or on the root, `data-out` names a frame of that atlas.
#pragma once

#include "core/Plan.h"
#include "svg/Definitions.h"

namespace bake {

/// A self-contained SVG document, and the path or frame name that it is baked to.
struct Drawing {
    std::string name;
    std::string svg;
};

Job pictureJob(const std::string& source, Drawing drawing);
Job atlasJob(const std::string& source, const std::string& plistPath, std::vector<Drawing> frames);

void planPictures(Plan& plan, const Definitions& shared);

}  // namespace bake
