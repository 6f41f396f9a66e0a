/*
 * Builds the XML by visiting the variant: an overload of Writer appends one element for the type
 * held, and containers pass on a Writer of their own that appends inside the element just made.
 */
#include "core/Plist.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace bake {

namespace {

struct Writer {
    pugi::xml_node parent;

    void element(const char* tag, const std::string& text) { parent.append_child(tag).text() = text.c_str(); }

    // A flag is the name of an empty element, not text inside one.
    void operator()(bool flag) { parent.append_child(flag ? "true" : "false"); }
    void operator()(int integer) { element("integer", std::to_string(integer)); }
    // Six significant digits at most: 4.5 stays 4.5, and 1.0 becomes 1.
    void operator()(double real) { element("real", fmt::format("{:g}", real)); }
    void operator()(const std::string& text) { element("string", text); }

    void operator()(const Plist::Array& array) {
        Writer inside{parent.append_child("array")};
        for (const Plist& item : array) std::visit(inside, item.value);
    }

    void operator()(const Plist::Dict& dict) {
        Writer inside{parent.append_child("dict")};
        // Pairs are written in the order given, and a key given twice appears twice.
        for (const auto& [key, item] : dict) {
            inside.element("key", key);
            std::visit(inside, item.value);
        }
    }
};

}  // namespace

std::string Plist::xml() const {
    pugi::xml_document document;
    auto root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    std::visit(Writer{root}, value);
    std::ostringstream text;
    document.save(text);
    return text.str();
}

std::string plistPair(double x, double y) {
    return fmt::format("{{{:g},{:g}}}", x, y);
}

}  // namespace bake
