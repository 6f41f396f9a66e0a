// A web request, taken apart and decoded, and its reply.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "store/Records.h"

namespace server {

struct WebRequest {
    std::string host;               // with the port, as the client reached this server
    std::string address;            // the client's, as this server sees it
    std::vector<std::string> path;  // its segments; the last one names the operation
    std::map<std::string, std::string> query;

    // What is missing reads as empty, and what is not a number as -1, which is nobody's id.
    std::string text(const std::string& name) const;
    std::int64_t number(const std::string& name) const;
    std::string pathText(std::size_t stepsBeforeOperation = 1) const;
    std::int64_t pathNumber() const;

    // The first two fields of the common tail, "params=player|token|...".
    PlayerId player() const;
    std::string token() const;
};

struct WebReply {
    int status;
    Json body;
};

}  // namespace server
