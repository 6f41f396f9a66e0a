// Connections to the web server that begin a request and then send its head one line at a time, never finishing it,
// as a client on a bad link or an attacker would. A test owns them.
#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

class SlowWebClients {
public:
    SlowWebClients(int port, const std::string& from, int count, std::chrono::milliseconds lineInterval);
    SlowWebClients(const SlowWebClients&) = delete;
    ~SlowWebClients();

    // How many the server still holds open, neither answered nor closed.
    int open() const;

private:
    std::vector<int> sockets_;
    std::jthread trickle_;
};
