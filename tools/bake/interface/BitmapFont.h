// Paints characters in a lettering and packs them as a bitmap font.
#pragma once

#include <set>

#include "interface/Lettering.h"
#include "svg/Definitions.h"

namespace bake {

std::set<char32_t> charactersOf(const std::string& utf8);
std::string toUtf8(char32_t character);

/// The text of a BMFont description at the given path, and its one page beside it.
Files makeBitmapFont(const std::string& path, const std::set<char32_t>& characters, const Lettering& lettering,
                     const Definitions& definitions);

}  // namespace bake
