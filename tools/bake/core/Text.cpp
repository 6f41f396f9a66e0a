/*
 * Works through text by shortening a view from the front, so the caller's string stays untouched.
 */
#include "core/Text.h"

#include "core/Error.h"

namespace bake {

namespace {

std::string trimmed(std::string_view text) {
    constexpr auto space = " \t\r";
    const size_t first = text.find_first_not_of(space);
    return first == text.npos ? "" : std::string{text.substr(first, text.find_last_not_of(space) + 1 - first)};
}

}  // namespace

// The separator must not be empty, as the loop would then find it at 0 forever.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.push_back(trimmed(text.substr(0, at)));
        text.remove_prefix(at + separator.size());
    }
    // What follows the last separator counts even when empty: "a, b," cut at "," gives "a", "b"
    // and "".
    pieces.push_back(trimmed(text));
    return pieces;
}

std::string fillBlanks(std::string_view pattern, const std::function<std::string(const std::string&)>& valueOf) {
    std::string filled;
    for (size_t open = pattern.find('{'); open != pattern.npos; open = pattern.find('{')) {
        const size_t close = pattern.find('}', open);
        if (close == pattern.npos) fail("a brace is never closed in \"{}\"", pattern);
        filled += pattern.substr(0, open);
        // The value goes straight to the result and is not searched, so braces in it stay.
        filled += valueOf(std::string{pattern.substr(open + 1, close - open - 1)});
        pattern.remove_prefix(close + 1);
    }
    return filled.append(pattern);
}

}  // namespace bake
