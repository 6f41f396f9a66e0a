/*
 * Picks a target by name and cuts inputs into words and numbers from the front, so that each call
 * goes on where the last one stopped.
 */
#include "fuzz/targets/FuzzTarget.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::unique_ptr<FuzzTarget> FuzzTarget::named(std::string_view name) {
    if (name == "room") return room();
    if (name == "web") return web();
    if (name == "markup") return markup();
    if (name == "files") return files();
    return nullptr;
}

std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view front = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

float takeNumber(std::string_view& text, float least, float most) {
    const std::string_view word = takeUntil(text, ' ');
    float number = 0;
    // A word that is no number leaves the 0, which is then clamped: "abc" between 10 and 40 gives
    // 10.
    std::from_chars(word.data(), word.data() + word.size(), number);
    return std::isnan(number) ? least : std::clamp(number, least, most);
}
