// Connections from other machines of the network, which tests stand in for with other loopback addresses.
#pragma once

#include <string>

// A socket connected to a server on 127.0.0.1, from the address `from` (such as 127.0.0.2).
int connectFrom(const std::string& from, int port);
