/*
 * Turns an XML property list into a tree of values, then reads numbers, flags and geometry out of
 * their text on demand. Loading passes the file's bytes to the parser, and the reader walks the
 * elements recursively, so one branch nested too deeply makes the whole list fail. Lookups and
 * conversions on the finished tree fall back to an empty value, a zero or the caller's default.
 */
#include "engine/io/Plist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

std::optional<float> leadingNumber(std::string_view text) {
    // from_chars takes neither leading blanks nor a plus sign, so both go first; trailing text is
    // ignored, and "+12px" gives 12.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    float value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return std::nullopt;
    return std::isfinite(value) ? std::optional{value} : std::nullopt;
}

}  // namespace

struct Plist::Reader {
    /// Far more than any real file nests, and far less than the stack holds.
    static constexpr int maxDepth = 32;

    static std::optional<Plist> read(pugi::xml_node element, int depth = 0) {
        if (!element || depth > maxDepth) return std::nullopt;

        Plist value;
        const std::string_view kind = element.name();
        if (kind != "dict" && kind != "array") {
            // Booleans carry their value in the element's name and have no text inside.
            value.text_ = kind == "true" || kind == "false" ? kind : element.child_value();
            return value;
        }

        std::string key;
        for (const pugi::xml_node child : element.children()) {
            if (child.name() == std::string_view{"key"}) {
                key = child.child_value();
            } else if (auto item = read(child, depth + 1)) {
                // Taking the key also empties it, so that a following entry without a key does not
                // inherit this one.
                item->key_ = std::exchange(key, {});
                value.items_.push_back(std::move(*item));
            } else {
                return std::nullopt;
            }
        }
        return value;
    }
};

std::optional<Plist> Plist::load(std::string_view file) {
    const auto xml = Files::get().read(file);
    if (!xml) {
        reportMissing("property list", file);
        return std::nullopt;
    }
    auto plist = parse(*xml);
    if (!plist) logLine("corrupt property list: %s", file);
    return plist;
}

std::optional<Plist> Plist::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    return Reader::read(document.child("plist").first_child());
}

bool Plist::has(std::string_view key) const {
    return std::ranges::find(items_, key, &Plist::key_) != items_.end();
}

const Plist& Plist::operator[](std::string_view key) const {
    static const Plist nothing;
    const auto found = std::ranges::find(items_, key, &Plist::key_);
    return found == items_.end() ? nothing : *found;
}

float Plist::number(float fallback) const {
    return leadingNumber(text_).value_or(fallback);
}

bool Plist::flag() const {
    return text_ == "true" || number() != 0;
}

std::vector<float> Plist::numbers() const {
    constexpr std::string_view punctuation = "{}, \t\r\n";
    const std::string_view text = text_;
    std::vector<float> values;
    // Each pass jumps past the current number to the next character that is not punctuation;
    // "{{1,2},{3,4}}" gives 1, 2, 3, 4. A word that is not a number counts as 0, which keeps the
    // later ones in place.
    for (auto start = text.find_first_not_of(punctuation); start != std::string_view::npos;
         start = text.find_first_not_of(punctuation, text.find_first_of(punctuation, start))) {
        values.push_back(leadingNumber(text.substr(start)).value_or(0));
    }
    return values;
}

Vec2 Plist::point() const {
    const std::vector<float> values = numbers();
    return values.size() == 2 ? Vec2{values[0], values[1]} : Vec2{};
}

Rect Plist::rect() const {
    const std::vector<float> values = numbers();
    return values.size() == 4 ? Rect{{values[0], values[1]}, {values[2], values[3]}} : Rect{};
}

}  // namespace engine
