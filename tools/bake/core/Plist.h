// A value of an XML property list, written as it reads: Plist::Dict{{"radius", 4.5}, {"position", plistPair(0, 2)}}.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace bake {

struct Plist {
    using Array = std::vector<Plist>;
    using Dict = std::vector<std::pair<std::string, Plist>>;

    Plist(bool flag) : value{flag} {}
    Plist(int integer) : value{integer} {}
    Plist(double real) : value{real} {}
    Plist(const char* text) : value{std::string{text}} {}
    Plist(std::string text) : value{std::move(text)} {}
    Plist(Array array) : value{std::move(array)} {}
    Plist(Dict dict) : value{std::move(dict)} {}

    /// The whole document, with this value as its root.
    std::string xml() const;

    std::variant<bool, int, double, std::string, Array, Dict> value;
};

/// "{x,y}", as property lists hold points and sizes.
std::string plistPair(double x, double y);

}  // namespace bake
