// How many frames the game server has read and written on a connection. A test that counts its client's frames can
// tell from these when nothing is under way.
#pragma once

#include <cstdint>
#include <map>

namespace server {

struct Traffic {
    std::uint64_t received = 0;
    std::uint64_t sent = 0;
};

// Of every open connection, by the port at the client's end.
using TrafficByClient = std::map<std::uint16_t, Traffic>;

}  // namespace server
