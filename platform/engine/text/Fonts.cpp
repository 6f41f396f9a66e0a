/*
 * Finds and opens fonts on first request and keeps them by name, failures included, so that a bad
 * name costs one attempt. System fonts go through a fontconfig match, and asset files are read
 * into memory. When the renderer's pages are full, every font held here drops its glyphs and makes
 * them again as they are needed.
 */
#include "engine/text/Fonts.h"

#include <fontconfig/fontconfig.h>

#include "engine/core/Engine.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"
#include "engine/render/Pages.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr const char* standardFamily = "WenQuanYi Micro Hei";
constexpr const char* emojiFamily = "Noto Color Emoji";

using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

enum class Match { nearestChinese, exact };

const FcChar8* fcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

std::unique_ptr<Typeface> openSystemFont(const std::string& family, Match match) {
    const Config config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    const Pattern wanted{FcPatternCreate(), FcPatternDestroy};
    if (!config || !wanted) return nullptr;
    FcPatternAddString(wanted.get(), FC_FAMILY, fcText(family.c_str()));
    if (match == Match::nearestChinese) FcPatternAddString(wanted.get(), FC_LANG, fcText("zh-cn"));
    // Both substitutions have to run before the match, as fontconfig expects a pattern completed
    // by its rules and defaults.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    // Fontconfig answers with the nearest font it has, even for an unknown family, so an exact
    // request must compare the family names below.
    const Pattern found{FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy};
    FcChar8* path = nullptr;
    FcChar8* foundFamily = nullptr;
    int index = 0;
    // The path belongs to `found`, so the typeface is opened before that pattern goes out of
    // scope.
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) return nullptr;
    // One file can hold several faces, and this tells which. It stays zero when the pattern has
    // none.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    FcPatternGetString(found.get(), FC_FAMILY, 0, &foundFamily);
    const bool isExact = foundFamily && FcStrCmpIgnoreCase(foundFamily, fcText(family.c_str())) == 0;
    return isExact || match != Match::exact ? Typeface::open(reinterpret_cast<const char*>(path), index) : nullptr;
}

bool isFontFile(std::string_view name) {
    return name.ends_with(".ttf") || name.ends_with(".otf") || name.ends_with(".ttc");
}

std::unique_ptr<Typeface> openFontFile(const std::string& file) {
    auto bytes = Files::get().read(file);
    // The bytes move into the typeface, which has to keep them as long as its face is open.
    return bytes ? Typeface::fromBytes(std::move(*bytes)) : nullptr;
}

}  // namespace

Fonts::Fonts()
    : standard_(openSystemFont(standardFamily, Match::nearestChinese)),
      emoji_(openSystemFont(emojiFamily, Match::exact)) {
    // The other lookups fall back on the standard font without a check, so it has to exist from
    // here on. The emoji font may be null.
    if (!standard_ || !standard_->has(U'中')) {
        throw StartupError("No font with Chinese characters is installed. Install fonts-wqy-microhei.");
    }
    Renderer::get().pages().onFull.connect(sigc::mem_fun(*this, &Fonts::forgetGlyphs));
}

Typeface& Fonts::typeface(const std::string& name) {
    if (name.empty()) return standard();
    const auto [entry, isNew] = typefaces_.try_emplace(name);
    // A null entry stays in the map, so a font that failed to open is not tried again.
    if (isNew) entry->second = isFontFile(name) ? openFontFile(name) : openSystemFont(name, Match::exact);
    if (!entry->second && isFontFile(name)) reportMissing("font", name);
    return entry->second ? *entry->second : standard();
}

BitmapFont* Fonts::bitmapFont(const std::string& file) {
    const auto [entry, isNew] = bitmapFonts_.try_emplace(file);
    if (isNew) entry->second = BitmapFont::load(file);
    // This runs on each request for a missing font, not just the first.
    if (!entry->second) reportMissing("font", file);
    return entry->second.get();
}

void Fonts::forgetGlyphs() {
    // Only the glyphs go. The typefaces stay open, so references handed out earlier remain valid.
    standard_->forgetGlyphs();
    if (emoji_) emoji_->forgetGlyphs();
    for (const auto& [name, typeface] : typefaces_) {
        if (typeface) typeface->forgetGlyphs();
    }
    for (const auto& [name, font] : bitmapFonts_) {
        if (font) font->forgetGlyphs();
    }
}

}  // namespace engine
