// Carries the WebApi over HTTP, a thread for each connection. Connections come in through an accept loop of its own
// that never waits on one of them, and httplib only reads and answers each request. So no client can hold up the
// others: one address holds only so many connections, and a request's head has a time limit as a whole, however the
// client spaces its bytes. LocalServers owns it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace server {

class WebApi;

class WebServer {
public:
    // A household of players shares one address, and the game sends a few requests at once.
    static constexpr std::size_t mostConnectionsPerAddress = 32;

    WebServer(std::unique_ptr<WebApi> api, const std::string& address, std::uint16_t port,
              std::chrono::milliseconds headTime);
    ~WebServer();

    std::uint16_t port() const;

private:
    class Loop;
    std::unique_ptr<WebApi> api_;
    std::unique_ptr<Loop> loop_;
};

}  // namespace server
