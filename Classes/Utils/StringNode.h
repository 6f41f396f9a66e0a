// Measures and cuts UTF-8 text by whole characters.
#pragma once

#include <string>
#include <string_view>

class StringNode {
public:
    /// The width on screen: 1 for a character of one byte, 2 for any other.
    static int getCharLength(std::string_view text);
    static bool StringLimitInChars(std::string_view text, int limit);
    /// The first `count` characters.
    static std::string StringSub(std::string_view text, int count);
};
