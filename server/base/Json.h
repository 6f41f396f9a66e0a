// A JSON value for sending: built from the inside out and kept as its text.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// Holds a value as finished JSON text, so a parent only has to join the texts of its children. The
// public constructors convert implicitly, which lets numbers and strings stand directly in a list
// of members or elements.
class Json {
public:
    using Members = std::vector<std::pair<std::string_view, Json>>;

    // Takes bool as well, which is written as 1 or 0.
    Json(std::integral auto number) : text_{std::to_string(number)} {}
    Json(const std::string& text);
    // A literal would otherwise need two conversions in a row, which C++ does not do implicitly.
    Json(const char* text) : Json{std::string{text}} {}

    static Json object(const Members& members);
    static Json array(const std::vector<Json>& elements);

    template <class T, class Convert>
    static Json array(const std::vector<T>& elements, Convert convert) {
        std::vector<Json> converted;
        converted.reserve(elements.size());
        for (const T& element : elements) converted.push_back(convert(element));
        return array(converted);
    }

    const std::string& text() const { return text_; }

private:
    Json(char open, const std::vector<std::string>& pieces, char close);

    std::string text_;
};

}  // namespace server
