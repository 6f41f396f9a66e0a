/*
 * Every reader of a number goes through a reader of text first, so one fallback, numberOrNone,
 * serves the query, the path and the params field alike.
 */
#include "web/WebRequest.h"

#include "base/Text.h"

namespace server {
namespace {

std::int64_t numberOrNone(const std::string& text) {
    return parseNumber<std::int64_t>(text).value_or(-1);
}

}  // namespace

std::string WebRequest::text(const std::string& name) const {
    const auto found = query.find(name);
    return found == query.end() ? "" : found->second;
}

std::int64_t WebRequest::number(const std::string& name) const {
    return numberOrNone(text(name));
}

// Counts back from the end: of room, 7, enter, 0 gives enter and the default 1 gives 7. The size
// check keeps the unsigned subtraction from wrapping.
std::string WebRequest::pathText(std::size_t stepsBeforeOperation) const {
    return stepsBeforeOperation < path.size() ? path[path.size() - 1 - stepsBeforeOperation] : "";
}

std::int64_t WebRequest::pathNumber() const {
    return numberOrNone(pathText());
}

PlayerId WebRequest::player() const {
    // front() relies on split yielding at least one field, even for an empty text.
    return numberOrNone(split(text("params"), '|').front());
}

std::string WebRequest::token() const {
    const auto fields = split(text("params"), '|');
    return fields.size() > 1 ? fields[1] : "";
}

}  // namespace server
