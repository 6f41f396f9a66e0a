// Bakes what is a style plus a size or a caption, from art/interface.
//
// The SVG files there hold the styles and letterings, as top-level groups with ids. Each row of pictures/*.table is a
// picture: its `style`, with the row's cells filled in, and on that its `text` in a `lettering` and `size`. Without a
// `w` and `h` the picture is as large as its text. Each row of fonts/*.table is a bitmap font.
#pragma once

#include "core/Plan.h"
#include "svg/Definitions.h"

namespace bake {

/// Fonts may take their characters from the game's texts, which are under `assets`.
void planInterface(Plan& plan, const Definitions& shared, const std::filesystem::path& assets);

}  // namespace bake
