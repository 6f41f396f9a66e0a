// Opens each font once: bitmap fonts and font files from the assets, and system fonts through fontconfig.
#pragma once

#include <sigc++/trackable.h>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Typeface.h"

namespace engine {

class Fonts : public Service<Fonts>, public sigc::trackable {
public:
    /// Throws `StartupError` when the system has no font with Chinese characters.
    Fonts();

    /// Has every character that the game shows.
    Typeface& standard() { return *standard_; }
    /// The emoji and symbols in colour that text fonts lack, as players type them. Null when the system has none.
    Typeface* emoji() { return emoji_.get(); }
    /// A font file or a system font. The standard one stands in when there is none; a file is reported as missing.
    Typeface& typeface(const std::string& name);
    /// Null, and reported as missing, when it is absent or corrupt.
    BitmapFont* bitmapFont(const std::string& file);

private:
    void forgetGlyphs();

    std::unique_ptr<Typeface> standard_;
    std::unique_ptr<Typeface> emoji_;
    std::map<std::string, std::unique_ptr<Typeface>> typefaces_;
    std::map<std::string, std::unique_ptr<BitmapFont>> bitmapFonts_;
};

}  // namespace engine
