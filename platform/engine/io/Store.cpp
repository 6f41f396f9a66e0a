/*
 * Holds settings in a sorted map and mirrors them in a text file, read once at construction.
 * Setting a value changes the map and marks it as changed; a flush rewrites the whole file and
 * clears the mark. Parsing is all or nothing: one bad entry or a missing closing word rejects the
 * file, which is then renamed out of the way.
 */
#include "engine/io/Store.h"

#include <fmt/format.h>
#include <array>
#include <charconv>
#include <iomanip>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

// The file has one entry a line, such as `float "VOLUME" "0.5"`. Its closing word tells it from one that was cut short.

namespace engine {
namespace {

constexpr std::string_view closingWord = "end";
// Looked up by the variant's index, so the order must follow Store::Value; swapped names would
// save an int as a float.
constexpr std::array<std::string_view, std::variant_size_v<Store::Value>> typeNames{"bool", "int", "float", "text"};

template <class T>
std::optional<Store::Value> parseNumber(std::string_view text) {
    T number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text must be a number: "12x" stops at the x and is refused.
    if (error != std::errc{} || end != last) return std::nullopt;
    return number;
}

std::optional<Store::Value> parseValue(std::string_view type, const std::string& text) {
    if (type == "bool" && (text == "true" || text == "false")) return text == "true";
    if (type == "int") return parseNumber<int>(text);
    if (type == "float") return parseNumber<float>(text);
    if (type == "text") return text;
    return std::nullopt;
}

std::optional<Store::Values> parse(const std::string& bytes) {
    std::istringstream in{bytes};
    Store::Values values;
    std::string type, key, text;
    while (in >> type && type != closingWord) {
        in >> std::quoted(key) >> std::quoted(text);
        auto value = parseValue(type, text);
        if (!value) return std::nullopt;
        values[key] = std::move(*value);
    }
    // The loop also ends when the stream fails, as on an empty or shortened file.
    if (!in) return std::nullopt;
    return values;
}

std::string serialise(const Store::Values& values) {
    std::ostringstream out;
    for (const auto& [key, value] : values) {
        const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        out << typeNames[value.index()] << ' ' << std::quoted(key) << ' ' << std::quoted(text) << '\n';
    }
    out << closingWord << '\n';
    return out.str();
}

}  // namespace

Store::Store() : path_(Files::get().writablePath() + "settings.store") {
    if (!Files::get().exists(path_)) return;
    if (auto values = parse(Files::get().read(path_).value_or(""))) {
        values_ = std::move(*values);
    } else {
        setFileAside();
    }
}

void Store::set(std::string_view key, Value value) {
    const auto [entry, isNew] = values_.try_emplace(std::string{key});
    // A new entry starts as the bool false, so setting false under a new key would look unchanged
    // without isNew. A different type also counts as a change, even 1 against 1.0.
    changed_ |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Store::save(std::string_view key, Value value) {
    set(key, std::move(value));
    flush();
}

void Store::flush() {
    if (!changed_) return;
    // After a failed write the mark stays, so the next flush tries again.
    changed_ = !Files::get().write(path_, serialise(values_));
    if (changed_) logLine("cannot write the settings to %s", path_);
}

void Store::setFileAside() const {
    std::string aside = path_ + ".corrupt";
    for (int n = 2; Files::get().exists(aside); ++n) aside = formatted("%s.corrupt%d", path_, n);
    Files::get().rename(path_, aside);
    logLine("the settings are corrupt, and were set aside as %s", aside);
}

}  // namespace engine
