// The listening socket of either server.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <cstdint>
#include <string>
#include <string_view>

namespace server {

// Throws, naming the server, if the address or the port cannot be had.
asio::ip::tcp::acceptor listenOn(asio::io_context& io, const std::string& address, std::uint16_t port,
                                 std::string_view server);

}  // namespace server
