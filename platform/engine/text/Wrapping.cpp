#include "engine/text/Wrapping.h"

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr std::u32string_view closing = U"，。、；：？！）】》〉」』〕］｝”’…—～％·,.;:?!)]}%";
constexpr std::u32string_view opening = U"（【《〈「『〔［｛“‘￥([{$";

bool isOneOf(std::u32string_view set, char32_t point) {
    return set.find(point) != std::u32string_view::npos;
}

bool isIdeographic(char32_t point) {
    return point >= 0x2E80;
}

/// How much of a paragraph goes on its first line: at least one character.
std::size_t firstLineLength(std::u32string_view text, const Font& font, float width) {
    constexpr float roundingError = 0.01F;
    std::size_t lastBreak = 0;
    float used = font.advance(text[0]);
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (canBreakBetween(text[i - 1], text[i])) lastBreak = i;
        used += font.advance(text[i]);
        if (used > width + roundingError && text[i] != ' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

void wrapParagraph(std::u32string_view text, const Font& font, float width, std::vector<std::u32string_view>& lines) {
    while (width > 0 && !text.empty()) {
        const std::size_t length = firstLineLength(text, font, width);
        if (length == text.size()) break;
        lines.push_back(text.substr(0, text.find_last_not_of(' ', length - 1) + 1));
        text.remove_prefix(length);
    }
    lines.push_back(text);
}

}  // namespace

bool isClosingPunctuation(char32_t point) {
    return isOneOf(closing, point);
}

bool canBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || isClosingPunctuation(after) || isOneOf(opening, before)) return false;
    return before == ' ' || isIdeographic(before) || isIdeographic(after);
}

std::vector<std::u32string_view> wrap(std::u32string_view text, const Font& font, float width) {
    std::vector<std::u32string_view> lines;
    wrap(text, font, width, lines);
    return lines;
}

void wrap(std::u32string_view text, const Font& font, float width, std::vector<std::u32string_view>& lines) {
    lines.clear();
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        wrapParagraph(text.substr(start, end - start), font, width, lines);
        start = end + 1;
    }
}

}  // namespace engine
