/*
 * Walks UTF-8 text by the length that each lead byte announces, without checking the bytes that
 * follow.
 */
#include "Utils/StringNode.h"

#include <algorithm>
#include <bit>

namespace {

// 0xE4 is 11100100, so it leads three bytes. A stray continuation byte counts as one character,
// which keeps the walks moving.
std::size_t sequenceLength(char lead) {
    const auto ones = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(lead)));
    return ones >= 2 && ones <= 6 ? ones : 1;
}

}  // namespace

int StringNode::getCharLength(std::string_view text) {
    int width = 0;
    for (std::size_t at = 0; at < text.size(); at += sequenceLength(text[at])) {
        width += sequenceLength(text[at]) > 1 ? 2 : 1;
    }
    return width;
}

// A negative limit fails even for empty text.
bool StringNode::StringLimitInChars(std::string_view text, int limit) {
    return limit >= 0 && StringSub(text, limit).size() == text.size();
}

std::string StringNode::StringSub(std::string_view text, int count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end += sequenceLength(text[end]);
    // A sequence cut short can push `end` past the text; `substr` clamps it.
    return std::string{text.substr(0, end)};
}
