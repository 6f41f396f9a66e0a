#include "engine/text/Wrapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr std::u32string_view closing = U"，。、；：？！）】》〉」』〕］｝”’…—～％·,.;:?!)]}%";
constexpr std::u32string_view opening = U"（【《〈「『〔［｛“‘￥([{$";
/// Stands for what is not text in a flow.
constexpr char32_t object = U'\uFFFC';

bool isOneOf(std::u32string_view set, char32_t point) {
    return set.find(point) != std::u32string_view::npos;
}

/// Chinese, and the symbols and emoji that sit among it as characters of their own.
bool isIdeographic(char32_t point) {
    return point >= 0x2E80 || (point >= 0x2600 && point <= 0x27BF) || (point >= 0x2B00 && point <= 0x2BFF);
}

bool canBreakAt(std::u32string_view text, std::size_t index) {
    return utf8::startsCluster(text, index) && canBreakBetween(text[index - 1], text[index]);
}

/// Where a row that begins at `begin` ends: after one character at least. `measure` knows how far each character
/// moves the pen, and where a part begins that is measured, and rounded up to whole pixels, on its own.
template <class Measure>
std::size_t rowEnd(std::u32string_view text, std::size_t begin, const Measure& measure, float width) {
    constexpr float roundingError = 0.01F;
    std::size_t lastBreak = begin;
    float used = measure.advance(begin);
    for (std::size_t i = begin + 1; i < text.size(); ++i) {
        if (canBreakAt(text, i)) lastBreak = i;
        if (measure.startsPart(i)) used = std::ceil(used);
        used += measure.advance(i);
        if (used > width + roundingError && text[i] != ' ') {
            if (lastBreak > begin) return lastBreak;
            const std::size_t cut = utf8::clusterStart(text, i);
            return cut > begin ? cut : utf8::nextCluster(text, begin);
        }
    }
    return text.size();
}

/// Hands `row` the start and end of each row of a paragraph. A row that wraps keeps the spaces at its end, which
/// may reach beyond the width.
template <class Measure, class Row>
void breakParagraph(std::u32string_view text, const Measure& measure, float width, const Row& row) {
    std::size_t begin = 0;
    while (width > 0 && begin < text.size()) {
        const std::size_t end = rowEnd(text, begin, measure, width);
        if (end == text.size()) break;
        row(begin, end);
        begin = end;
    }
    row(begin, text.size());
}

/// Calls `paragraph(start, end)` for the text between newlines.
template <class Paragraph>
void forEachParagraph(std::u32string_view text, const Paragraph& paragraph) {
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        paragraph(start, end);
        start = end + 1;
    }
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
    struct OneFont {
        float advance(std::size_t i) const { return font.advance(paragraph[i]); }
        static bool startsPart(std::size_t) { return false; }
        const Font& font;
        std::u32string_view paragraph;
    };

    lines.clear();
    forEachParagraph(text, [&](std::size_t start, std::size_t end) {
        const std::u32string_view paragraph = text.substr(start, end - start);
        breakParagraph(paragraph, OneFont{font, paragraph}, width, [&](std::size_t begin, std::size_t end) {
            // A label is as wide as its widest line, so the spaces where a line wraps are left out.
            if (end < paragraph.size()) end = std::max(begin, paragraph.find_last_not_of(' ', end - 1) + 1);
            lines.push_back(paragraph.substr(begin, end - begin));
        });
    });
}

void Flow::addText(std::u32string_view text, const Font& font) {
    text_ += text;
    for (const char32_t point : text) origins_.push_back({runs_, point == '\n' ? 0 : font.advance(point)});
    ++runs_;
}

void Flow::addObject(float width) {
    text_ += object;
    origins_.push_back({runs_++, width});
}

std::vector<Flow::Piece> Flow::wrap(float width) const {
    struct Runs {
        float advance(std::size_t i) const { return origins[i].advance; }
        bool startsPart(std::size_t i) const { return origins[i].run != origins[i - 1].run; }
        const Origin* origins;
    };

    std::vector<Piece> pieces;
    std::size_t row = 0;
    const auto addRow = [&](std::size_t begin, std::size_t end) {
        // A row that holds nothing still has the height of the run whose line ends there.
        if (begin == end) pieces.push_back({origins_[begin].run, row, {}});
        for (std::size_t first = begin; first < end;) {
            std::size_t last = first;
            while (last < end && origins_[last].run == origins_[first].run) ++last;
            pieces.push_back({origins_[first].run, row, std::u32string_view{text_}.substr(first, last - first)});
            first = last;
        }
        ++row;
    };
    const float rowWidth = std::max(width, std::numeric_limits<float>::min());
    forEachParagraph(text_, [&](std::size_t start, std::size_t end) {
        if (start == text_.size()) return;
        const std::u32string_view paragraph = std::u32string_view{text_}.substr(start, end - start);
        breakParagraph(paragraph, Runs{origins_.data() + start}, rowWidth,
                       [&](std::size_t begin, std::size_t end) { addRow(start + begin, start + end); });
    });
    return pieces;
}

}  // namespace engine
