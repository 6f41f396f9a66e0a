/*
 * Opens IPv4 sockets for tests in two steps, binding the source address before connecting, and
 * records a failed step as a test failure without stopping.
 */
#include "Loopback.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

int socketFrom(const std::string& from) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one.
    sockaddr_in source{.sin_family = AF_INET};
    EXPECT_EQ(inet_pton(AF_INET, from.c_str(), &source.sin_addr), 1);
    EXPECT_EQ(bind(connection, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    return connection;
}

void connectTo(int socket, int port) {
    const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
}
