/*
 * Opens a server's listening socket, and tells a passing lack of resources from other failures to
 * accept, so that it can be logged once for each spell.
 */
#include "base/Listening.h"

#include <fmt/format.h>

#include <cerrno>
#include <utility>

#include "base/Text.h"

namespace server {

asio::ip::tcp::acceptor listenOn(asio::io_context& io, const std::string& address, std::uint16_t port,
                                 std::string_view server) try {
    using asio::ip::tcp;
    // Only the first endpoint that the address resolves to is used.
    return tcp::acceptor{io, tcp::resolver{io}.resolve(address, std::to_string(port)).begin()->endpoint()};
} catch (const std::system_error& error) {
    throw std::runtime_error{
        fmt::format("the {} server cannot listen on {}:{} ({})", server, address, port, error.what())};
}

bool Shortage::isShortage(const asio::error_code& error) {
    // An error's number means something only within its category.
    if (error.category() != asio::error::get_system_category()) return false;
    switch (error.value()) {
        case EMFILE:
        case ENFILE:
        case ENOBUFS:
        case ENOMEM: return true;
        default: return false;
    }
}

void Shortage::note(std::string_view what) {
    // The exchange sets the flag and returns its former value, so only the first call since over()
    // logs.
    if (!std::exchange(short_, true)) logLine(fmt::format("the {} server {}", server_, what));
}

}  // namespace server
