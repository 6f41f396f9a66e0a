/*
 * Splits text, decodes and checks UTF-8, and writes log lines. The check for plain text works on
 * the code points that the decoder yields, so malformed input fails it too.
 */
#include "base/Text.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace server {

std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one empty piece keeps empty fields: "a,,b" gives three pieces, and an empty
    // text gives one.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::optional<std::u32string> codePoints(std::string_view text) {
    std::u32string points;
    rapidjson::MemoryStream stream{text.data(), text.size()};
    // The position decides the end, since a zero byte is a character like any other here. A
    // sequence cut short by the end fails to decode.
    while (stream.Tell() < text.size()) {
        unsigned point = 0;
        if (!rapidjson::UTF8<>::Decode(stream, &point)) return std::nullopt;
        points += static_cast<char32_t>(point);
    }
    return points;
}

bool isPlainText(std::string_view text) {
    // This is tested on code points because bytes from 0x80 to 0x9f also occur inside ordinary
    // characters, such as À, which is C3 80.
    const auto isControl = [](char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); };
    const auto setsDirection = [](char32_t c) {
        return c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
    };
    const auto characters = codePoints(text);
    return characters &&
           std::ranges::none_of(*characters, [&](char32_t c) { return isControl(c) || setsDirection(c); });
}

void logLine(std::string line) {
    // Takes an unsigned char, as iscntrl is undefined for negative values. Line breaks count as
    // controls, so each call writes a single line.
    const auto isControl = [](unsigned char c) { return std::iscntrl(c) != 0; };
    std::replace_if(line.begin(), line.end(), isControl, '?');
    std::fprintf(stderr, "server: %s\n", line.c_str());
}

}  // namespace server
