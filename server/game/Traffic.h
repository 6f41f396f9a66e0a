// How many frames the game server has read and written since it started. A test that counts its client's frames can
// tell from these when nothing is under way.
#pragma once

#include <cstdint>

namespace server {

struct Traffic {
    std::uint64_t received = 0;
    std::uint64_t sent = 0;

    bool operator==(const Traffic&) const = default;
};

}  // namespace server
