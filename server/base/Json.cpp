/*
 * Writes strings, objects and arrays as JSON text, joining the finished texts of the parts with
 * commas.
 */
#include "base/Json.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace server {

Json::Json(const std::string& text) {
    rapidjson::StringBuffer quoted;
    // The length is passed along, so a zero byte inside the text is escaped instead of ending it.
    rapidjson::Writer<rapidjson::StringBuffer>{quoted}.String(text.data(), text.size());
    text_ = quoted.GetString();
}

Json::Json(char open, const std::vector<std::string>& pieces, char close)
    : text_{fmt::format("{}{}{}", open, fmt::join(pieces, ","), close)} {}

Json Json::object(const Members& members) {
    std::vector<std::string> pieces;
    // Keys are quoted but not escaped, so they must hold no quotes, backslashes or control
    // characters.
    for (const auto& [key, value] : members) pieces.push_back(fmt::format("\"{}\":{}", key, value.text_));
    return {'{', pieces, '}'};
}

Json Json::array(const std::vector<Json>& elements) {
    std::vector<std::string> pieces;
    pieces.reserve(elements.size());
    for (const Json& element : elements) pieces.push_back(element.text_);
    return {'[', pieces, ']'};
}

}  // namespace server
