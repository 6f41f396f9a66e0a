#include "base/Listening.h"

#include <fmt/format.h>

namespace server {

asio::ip::tcp::acceptor listenOn(asio::io_context& io, const std::string& address, std::uint16_t port,
                                 std::string_view server) try {
    using asio::ip::tcp;
    return tcp::acceptor{io, tcp::resolver{io}.resolve(address, std::to_string(port)).begin()->endpoint()};
} catch (const std::system_error& error) {
    throw std::runtime_error{
        fmt::format("the {} server cannot listen on {}:{} ({})", server, address, port, error.what())};
}

}  // namespace server
