// Taking apart and filling in the text of sources.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bake {

/// The pieces between separators, without the white space around them.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// Replaces each {blank} of a pattern by what `valueOf` makes of the text between its braces.
std::string fillBlanks(std::string_view pattern, const std::function<std::string(const std::string&)>& valueOf);

}  // namespace bake
