/*
 * Turns a set of characters into a page of glyphs and a text that says where each one lies and how
 * to place it. makeBitmapFont outlines and paints the characters one by one, lets packPage trim
 * and pack them, then writes a line for each. The set's order holds this together: glyphs,
 * advances and places share one index.
 */
#include "interface/BitmapFont.h"

#include <glib.h>

#include <cmath>

#include "core/Error.h"
#include "image/Atlas.h"

namespace bake {

namespace {

bool isDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

}  // namespace

std::set<char32_t> charactersOf(const std::string& utf8) {
    // Given a length, GLib's validation also refuses zero bytes, so the loop below, which ends at
    // the first one, sees the whole text.
    if (!g_utf8_validate(utf8.data(), std::ssize(utf8), nullptr)) fail("the text is not UTF-8");
    std::set<char32_t> characters;
    for (const char* at = utf8.c_str(); *at; at = g_utf8_next_char(at)) characters.insert(g_utf8_get_char(at));
    return characters;
}

std::string toUtf8(char32_t character) {
    // GLib writes up to six bytes and no terminator, so the returned count sets the string's
    // length.
    char bytes[6];
    return {bytes, size_t(g_unichar_to_utf8(character, bytes))};
}

Files makeBitmapFont(const std::string& path, const std::set<char32_t>& characters, const Lettering& lettering,
                     const Definitions& definitions) {
    // Each glyph is painted with room on all sides for what leans or hangs out of its cell.
    const int room = int(lettering.size() / 2);
    const int lineHeight = lettering.lineHeight();
    // Digits share one width, so that a counter does not jitter as it runs.
    const double digitWidth = lettering.outline("0").advance;

    std::vector<Image> glyphs;
    std::vector<int> advances;
    for (const char32_t character : characters) {
        const auto line = lettering.outline(toUtf8(character));
        // A digit whose own advance differs from that of 0 is centred in its cell by the shift
        // passed to paint.
        const double width = isDigit(character) ? digitWidth : line.advance;
        const int advance = advances.emplace_back(std::lround(width + lettering.reach() * 0.6));
        glyphs.push_back(renderSvg(definitions.complete(
            fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", advance + 2 * room, lineHeight + 2 * room,
                        lettering.paint(line, room + (advance - line.advance) / 2, room + lineHeight / 2.0)))));
    }

    const Page page = packPage(glyphs);
    const auto pagePath = std::filesystem::path{path}.replace_extension(".png");
    std::string text = fmt::format(
        "info face=\"{}\" size={} unicode=1\ncommon lineHeight={} base={} scaleW={} scaleH={} pages=1\n"
        "page id=0 file=\"{}\"\nchars count={}\n",
        pagePath.stem().string(), std::lround(lettering.size()), lineHeight,
        std::lround(lineHeight / 2.0 + lettering.baselineDrop()), page.image.width(), page.image.height(),
        pagePath.filename().string(), characters.size());
    size_t index = 0;
    for (const char32_t character : characters) {
        // Offsets count from the cell, not from the larger painted picture: with a room of 20, a
        // cut at x 17 gives an xoffset of -3, so the paint starts 3 pixels before the cell.
        const auto& [area, cut] = page.places[index];
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
                            uint32_t{character}, area.x, area.y, area.width, area.height, cut.x - room, cut.y - room,
                            advances[index++]);
    }
    return {{path, text}, page.image.encode(pagePath)};
}

}  // namespace bake
