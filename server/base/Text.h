// Reading the texts that clients send, and the servers' log.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// Empty unless the whole text is one number that fits.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc{} || end != last) return std::nullopt;
    return number;
}

// Keeps empty pieces, so there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);

// Empty if the text is not UTF-8.
std::optional<std::u32string> codePoints(std::string_view text);

// Whether the text is UTF-8 that shows what it says wherever it is shown. Control characters, C1 ones too, could break
// a line of the log or a text of the client; the marks that set the direction of text would turn what follows them
// right to left, on the screens of all who see it.
bool isPlainText(std::string_view text);

// One line on standard error. Control characters are masked, so that a client's text cannot forge a line.
void logLine(std::string line);

}  // namespace server
