/*
 * Reads a font description line by line into measurements, one page picture and a table of
 * characters, then samples the page for its usual letter and edge colours. Loading yields null
 * unless there are a positive line height, a character and a page with pixels. After that, `glyph`
 * cuts single characters out of the page and uploads them on first use, and keeps them until
 * `forgetGlyphs`.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// The rest of the line after ` key=`.
std::string_view valueOf(std::string_view line, const std::string& key) {
    // The space in front stops a key from matching the tail of a longer one, as `advance` would in
    // `xadvance=`.
    const auto start = line.find(' ' + key + '=');
    return start == std::string_view::npos ? std::string_view{} : line.substr(start + key.size() + 2);
}

int numberOf(std::string_view line, const std::string& key) {
    const std::string_view value = valueOf(line, key);
    int number = 0;
    // Parsing stops at the first character that is no digit, so the rest of the line does no harm.
    // A missing key or an overflowing number leaves zero.
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
}

float lengthOf(std::string_view line, const std::string& key) {
    return static_cast<float>(std::clamp(numberOf(line, key), -Image::maxSide, Image::maxSide));
}

std::string_view quotedOf(std::string_view line, const std::string& key) {
    const std::string_view value = valueOf(line, key);
    // Without a closing quote the count becomes huge, and the rest of the line is taken.
    return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : std::string_view{};
}

}  // namespace

std::unique_ptr<BitmapFont> BitmapFont::load(std::string_view file) {
    const auto text = Files::get().read(file);
    if (!text) return nullptr;

    auto font = std::make_unique<BitmapFont>();
    std::istringstream lines{*text};
    for (std::string line; std::getline(lines, line);) font->readLine(line, file);
    if (font->lineHeight_ <= 0 || font->characters_.empty() || font->page_.pixels().empty()) {
        logLine("corrupt bitmap font: %s", file);
        return nullptr;
    }
    if (font->size_ == 0 || font->size_ > font->lineHeight_) font->size_ = font->lineHeight_;
    font->sampleColours();
    return font;
}

void BitmapFont::readLine(std::string_view line, std::string_view file) {
    if (line.starts_with("info ")) {
        size_ = std::abs(lengthOf(line, "size"));
    } else if (line.starts_with("common ")) {
        lineHeight_ = lengthOf(line, "lineHeight");
        base_ = lengthOf(line, "base");
    } else if (line.starts_with("page ")) {
        // A page that cannot be loaded leaves an empty image, which `load` then rejects.
        page_ = Image::load(pathBeside(file, quotedOf(line, "file"))).value_or(Image{});
    } else if (line.starts_with("char ")) {
        // The file measures down from the top of the line, a glyph up from the baseline: with a
        // base of 26, a `yoffset` of 5 and a height of 20, the lower edge lies 1 above it. The
        // `common` line must therefore come before these.
        characters_[static_cast<char32_t>(numberOf(line, "id"))] = {
            .onPage = {numberOf(line, "x"), numberOf(line, "y"), numberOf(line, "width"), numberOf(line, "height")},
            .offset = {lengthOf(line, "xoffset"), base_ - lengthOf(line, "yoffset") - lengthOf(line, "height")},
            .advance = lengthOf(line, "xadvance")};
    }
}

/// Lettering is a light fill inside a dark edge, so the two lie towards the ends of the page's range of brightness.
void BitmapFont::sampleColours() {
    constexpr std::size_t samples = 2000;
    const auto pixels = page_.pixels();
    std::vector<Colour> ink;
    // The `| 1` keeps the step above zero and odd: 65536 pixels give 33 rather than 32, so the
    // samples of a page 256 wide do not stay in the same few columns.
    for (std::size_t i = 0; i < pixels.size(); i += pixels.size() / samples | 1) {
        if (pixels[i].a >= 128) ink.push_back(pixels[i]);
    }
    if (ink.empty()) return;

    auto brightness = [](Colour colour) { return 3 * colour.r + 6 * colour.g + colour.b; };
    std::sort(ink.begin(), ink.end(), [&](Colour a, Colour b) { return brightness(a) < brightness(b); });
    fillColour_ = ink[ink.size() * 17 / 20].withAlpha(255);
    // The edge must be clearly darker than the fill: beside white, at 2550, it has to lie below
    // 1700. Otherwise the font counts as having no edge.
    if (const Colour dark = ink[ink.size() / 10]; brightness(dark) < brightness(fillColour_) * 2 / 3)
        edgeColour_ = dark;
}

const BitmapFont::Character* BitmapFont::find(char32_t point) const {
    const auto found = characters_.find(point);
    return found == characters_.end() ? nullptr : &found->second;
}

Glyph BitmapFont::glyph(char32_t point) {
    if (const auto found = glyphs_.find(point); found != glyphs_.end()) return found->second;
    const Character* character = find(point);
    // The rectangle comes from the file and may reach outside the page, which gives an empty
    // glyph.
    if (!character || !page_.contains(character->onPage)) return {};
    const Glyph glyph{Renderer::get().upload(page_.cropped(character->onPage)), character->offset};
    return glyphs_[point] = glyph;
}

}  // namespace engine
