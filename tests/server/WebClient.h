// Speaks to the web server as the game does. A test owns it.
#pragma once

#include <cstdint>
#include <string>

// A reply's JSON, read by JSON pointer, such as "/player/coin". What is missing fails the test.
struct Reply {
    int status = 0;  // 0 if there was no reply
    std::string body;

    std::int64_t ret() const { return number("/ret"); }
    std::int64_t number(const std::string& pointer) const;
    std::string text(const std::string& pointer) const;
    int size(const std::string& pointer = "") const;
};

struct WebClient {
    int port = 0;
    std::int64_t id = 0;
    std::string token = "0";
    std::string from = "127.0.0.1";  // another loopback address stands for another machine of the network
    int patienceSeconds = 60;

    // The path is under /zu_fish/, and gets the common tail.
    Reply get(const std::string& path) const;
    // Takes over the player and the token if it succeeds.
    Reply logIn(const std::string& path);
    // What the pay kit does with an order.
    Reply report(const Reply& order, std::int64_t amount) const;
    Reply buy(int goods) const;
};
