#include "engine/core/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine::utf8 {
namespace {

/// The first code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> firstOfLength{0, 0x80, 0x800, 0x10000};

bool isValid(char32_t point) {
    return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

std::optional<char32_t> decodeSequence(std::string_view bytes) {
    char32_t point = static_cast<unsigned char>(bytes[0]) & (0x7FU >> bytes.size());
    for (const unsigned char byte : bytes.substr(1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        point = point << 6 | (byte & 0x3F);
    }
    if (point < firstOfLength[bytes.size() - 1] || !isValid(point)) return std::nullopt;
    return point;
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
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        const bool isSequence = length >= 2 && length <= 4 && length <= text.size();
        const auto point = isSequence ? decodeSequence(text.substr(0, length)) : std::nullopt;
        points += point.value_or(length == 0 ? lead : replacement);
        text.remove_prefix(point ? length : 1);
    }
}

std::string encode(std::u32string_view text) {
    std::string bytes;
    for (char32_t point : text) {
        if (!isValid(point)) point = replacement;
        int tail = 3;
        while (point < firstOfLength[tail]) --tail;
        const unsigned lead = tail == 0 ? 0 : 0xFF80U >> tail;
        bytes += static_cast<char>(lead | point >> 6 * tail);
        while (tail-- > 0) bytes += static_cast<char>(0x80 | (point >> 6 * tail & 0x3F));
    }
    return bytes;
}

}  // namespace engine::utf8
