/*
 * Converts between UTF-8 and code points, and finds where the characters that a reader sees begin
 * and end. Malformed input never stops a conversion: the replacement character takes its place.
 * The cluster functions take indices into decoded code points, not bytes, and both searches rest
 * on `startsCluster`.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace engine::utf8 {
namespace {

/// The first code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> firstOfLength{0, 0x80, 0x800, 0x10000};

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and not characters in themselves.
bool isValid(char32_t point) {
    return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

// Needs two to four bytes, with a lead byte that announces that length.
std::optional<char32_t> decodeSequence(std::string_view bytes) {
    // The mask strips the length marker from the lead byte. For C3 A9 it is 0x1F, which leaves 3;
    // the next byte adds its six bits, 0x29, and the result is 0xE9.
    char32_t point = static_cast<unsigned char>(bytes[0]) & (0x7FU >> bytes.size());
    for (const unsigned char byte : bytes.substr(1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        point = point << 6 | (byte & 0x3F);
    }
    // Refuses a point written with more bytes than it needs: C0 80 decodes to 0, which is below
    // the 0x80 that two bytes start from.
    if (point < firstOfLength[bytes.size() - 1] || !isValid(point)) return std::nullopt;
    return point;
}

constexpr char32_t joiner = 0x200D;

/// What attaches to the character before it.
bool isExtending(char32_t point) {
    const auto within = [point](char32_t first, char32_t last) { return point >= first && point <= last; };
    return within(0x0300, 0x036F) || within(0x1AB0, 0x1AFF) || within(0x1DC0, 0x1DFF) || within(0x20D0, 0x20FF) ||
           within(0xFE00, 0xFE0F) || within(0xFE20, 0xFE2F) || within(0x1F3FB, 0x1F3FF) || within(0xE0020, 0xE007F) ||
           within(0xE0100, 0xE01EF) || point == 0x200C || point == joiner;
}

/// Two of these letters make one flag.
bool isRegionalIndicator(char32_t point) {
    return point >= 0x1F1E6 && point <= 0x1F1FF;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string points;
    decode(text, points);
    return points;
}

void decode(std::string_view text, std::u32string& points) {
    points.clear();
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        // The leading one bits give the length: none for ASCII, one for a stray continuation byte,
        // two to four for a sequence.
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        const bool isSequence = length >= 2 && length <= 4 && length <= text.size();
        const auto point = isSequence ? decodeSequence(text.substr(0, length)) : std::nullopt;
        points += point.value_or(length == 0 ? lead : replacement);
        // After a bad sequence only one byte is skipped, so that good text behind it survives: C3
        // 41 gives a replacement and then "A".
        text.remove_prefix(point ? length : 1);
    }
}

std::string encode(std::u32string_view text) {
    std::string bytes;
    for (char32_t point : text) {
        if (!isValid(point)) point = replacement;
        // The number of continuation bytes, found by stepping down to the longest length whose
        // first point is not above this one.
        int tail = 3;
        while (point < firstOfLength[tail]) --tail;
        // The low byte is the length marker: C0, E0 or F0 for a tail of 1, 2 or 3. The cast to
        // char drops the bits above it.
        const unsigned lead = tail == 0 ? 0 : 0xFF80U >> tail;
        bytes += static_cast<char>(lead | point >> 6 * tail);
        while (tail-- > 0) bytes += static_cast<char>(0x80 | (point >> 6 * tail & 0x3F));
    }
    return bytes;
}

bool startsCluster(std::u32string_view text, std::size_t index) {
    // Both ends count as starts, which is what stops the loops in the two functions below.
    if (index == 0 || index >= text.size()) return true;
    if (isExtending(text[index]) || text[index - 1] == joiner) return false;
    if (!isRegionalIndicator(text[index])) return true;
    std::size_t letters = 0;
    while (letters < index && isRegionalIndicator(text[index - letters - 1])) ++letters;
    // Flags pair up from the start of the run. In a run of four letters, the third has two before
    // it and starts a flag; the fourth has three and does not.
    return letters % 2 == 0;
}

std::size_t clusterStart(std::u32string_view text, std::size_t index) {
    index = std::min(index, text.size());
    while (!startsCluster(text, index)) --index;
    return index;
}

std::size_t nextCluster(std::u32string_view text, std::size_t index) {
    if (index >= text.size()) return text.size();
    do ++index;
    while (!startsCluster(text, index));
    return index;
}

}  // namespace engine::utf8
