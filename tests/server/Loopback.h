// Connections from other machines of the network, which tests stand in for with other loopback addresses.
#pragma once

#include <string>

// A socket bound to the address `from` (such as 127.0.0.2), not connected yet.
int socketFrom(const std::string& from);
// Connects a socket to a server on 127.0.0.1.
void connectTo(int socket, int port);

inline int connectFrom(const std::string& from, int port) {
    const int connection = socketFrom(from);
    connectTo(connection, port);
    return connection;
}
