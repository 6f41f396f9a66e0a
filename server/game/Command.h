// A client's command, with its text parameters read as what they should be. Whatever is missing or malformed throws,
// which costs that client its connection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Geometry.h"
#include "game/Protocol.h"

namespace server {

class Command {
public:
    explicit Command(const std::string& frameBody);

    ClientCommand id() const { return id_; }
    const std::string& text(std::size_t index) const;
    int number(std::size_t index) const;
    std::int64_t bigNumber(std::size_t index) const;
    Point point(std::size_t index) const;               // from two parameters
    std::vector<int> fishIds(std::size_t index) const;  // each id once

private:
    ClientCommand id_;
    std::vector<std::string> parameters_;
};

}  // namespace server
