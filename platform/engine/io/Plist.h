// One value of an XML property list. Asking for what is not there gives an empty value, never an error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Plist {
public:
    /// Nothing, and a line in the log, when the file is missing or corrupt.
    static std::optional<Plist> load(std::string_view file);
    static std::optional<Plist> parse(std::string_view xml);

    /// The entries of a dictionary or the elements of an array, in file order.
    const std::vector<Plist>& items() const { return items_; }
    /// The key of this value in its dictionary.
    const std::string& key() const { return key_; }
    bool has(std::string_view key) const;
    const Plist& operator[](std::string_view key) const;

    const std::string& text() const { return text_; }
    /// Always finite.
    float number(float fallback = 0) const;
    bool flag() const;
    /// The numbers in a text such as "{{1,2},{3,4}}".
    std::vector<float> numbers() const;
    Vec2 point() const;
    Rect rect() const;

private:
    struct Reader;

    std::string key_;
    std::string text_;
    std::vector<Plist> items_;
};

}  // namespace engine
