// Carries the WebApi over HTTP, a thread for each connection. LocalServers owns it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

class WebApi;

class WebServer {
public:
    WebServer(std::unique_ptr<WebApi> api, const std::string& address, std::uint16_t port);
    ~WebServer();

    std::uint16_t port() const { return port_; }

private:
    std::uint16_t bind(const std::string& address, std::uint16_t port);

    std::unique_ptr<WebApi> api_;
    std::unique_ptr<httplib::Server> http_;
    std::uint16_t port_;
    std::thread thread_;
};

}  // namespace server
