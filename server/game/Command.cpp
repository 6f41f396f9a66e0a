/*
 * Parses a frame as a protobuf request and keeps its command number and text parameters. A
 * parameter is converted only when a getter asks for it by index. Every failed check goes through
 * require, whose exception reaches Hall::handle, which logs it and hangs up.
 */
#include "game/Command.h"

#include <algorithm>
#include <stdexcept>

#include "base/Text.h"
#include "commond/RequestProt.pb.h"

namespace server {
namespace {

constexpr float farthestCoordinate = 100'000;

void require(bool holds, const char* otherwise) {
    if (!holds) throw std::invalid_argument{otherwise};
}

template <class Number>
Number numberIn(std::string_view text) {
    const auto number = parseNumber<Number>(text);
    require(number.has_value(), "a parameter is not a number");
    return *number;
}

}  // namespace

Command::Command(const std::string& frameBody) {
    org::gameserver::prot::Request request;
    require(request.ParseFromString(frameBody), "a frame is not a request");
    // The number is not checked, so an id that ClientCommand does not name passes here and falls
    // to the default cases in Hall.
    id_ = static_cast<ClientCommand>(request.cmdid());
    parameters_.assign(request.params().begin(), request.params().end());
}

const std::string& Command::text(std::size_t index) const {
    require(index < parameters_.size(), "a parameter is missing");
    return parameters_[index];
}

int Command::number(std::size_t index) const {
    return numberIn<int>(text(index));
}

std::int64_t Command::bigNumber(std::size_t index) const {
    return numberIn<std::int64_t>(text(index));
}

Point Command::point(std::size_t index) const {
    const Point point{numberIn<float>(text(index)), numberIn<float>(text(index + 1))};
    require(point.length() < farthestCoordinate, "a point is nowhere");  // NaN fails this too
    return point;
}

std::vector<int> Command::fishIds(std::size_t index) const {
    const std::string_view list = text(index);
    require(list.starts_with('[') && list.ends_with(']'), "the fish ids are not an array");

    std::vector<int> ids;
    // split would make one empty piece of nothing, and that is not a number.
    if (list == "[]") return ids;
    for (const std::string& id : split(list.substr(1, list.size() - 2), ',')) ids.push_back(numberIn<int>(id));
    // unique drops only equal neighbours, hence the sort: [7,3,7] becomes 3 and 7.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

}  // namespace server
