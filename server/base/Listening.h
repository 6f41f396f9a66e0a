// The listening socket of either server, and what both do when accepting fails for want of resources.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace server {

// Throws, naming the server, if the address or the port cannot be had.
asio::ip::tcp::acceptor listenOn(asio::io_context& io, const std::string& address, std::uint16_t port,
                                 std::string_view server);

// A connection that cannot be accepted for want of a descriptor stays in the backlog and keeps the port readable, so
// a port that is short waits this long before it tries again, unless it frees a descriptor itself sooner.
constexpr std::chrono::milliseconds acceptRetry{10};

// Says once in the log that a server has run short of descriptors, threads or memory, however many connections it
// turns away until it has them again. The server that owns it calls it from one thread.
class Shortage {
public:
    explicit Shortage(std::string_view server) : server_{server} {}

    // Whether accepting failed for want of a descriptor or memory, of the process or of the system.
    static bool isShortage(const asio::error_code& error);

    // Logs what it is short of and what it does about it, such as "waits to accept: Too many open files", unless it
    // has done so since the last over().
    void note(std::string_view what);
    void over() { short_ = false; }

private:
    std::string server_;
    bool short_ = false;
};

}  // namespace server
