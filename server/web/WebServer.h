// Carries the WebApi over HTTP. One thread accepts connections and reads the heads of their requests as they come,
// without waiting on any of them, and only a connection whose head is whole gets a thread, to answer it. So no client
// can hold up the others, and idle connections cost no threads: the port holds only so many connections, from one
// address and in all, and a request's head has a time limit as a whole, however the client spaces its bytes.
// Without a thread or memory a connection is turned away, and without a descriptor the port waits; neither ends the
// server. LocalServers owns it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "base/Places.h"

namespace server {

class WebApi;

class WebServer {
public:
    WebServer(std::unique_ptr<WebApi> api, const std::string& address, std::uint16_t port,
              std::chrono::milliseconds headTime, PlaceLimits places);
    ~WebServer();

    std::uint16_t port() const;

    // Returns once every connection whose request has been answered is closed.
    void settle();

private:
    class Loop;
    std::unique_ptr<WebApi> api_;
    std::unique_ptr<Loop> loop_;
};

}  // namespace server
