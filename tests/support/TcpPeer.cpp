/*
 * Plays one end of a TCP connection over blocking loopback sockets, and turns failed calls into
 * std::system_error. The constructor binds listener_ to a port; it then either listens, for
 * `accept`, or does not, so that `connect` can call out from that same port. Both put the live
 * connection in connection_, which `send`, `receive` and `isHungUpOn` use, so one of them has to
 * come first.
 */
#include "support/TcpPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <system_error>
#include <utility>

namespace {

template <class Result>
Result checked(Result result, const char* what) {
    if (result < 0) throw std::system_error{errno, std::generic_category(), what};
    return result;
}

/// Called again for as long as a signal cuts its wait short, as the fuzzer's timer does every second.
template <class Call>
auto uninterrupted(Call call) {
    while (true) {
        const auto result = call();
        // A receive timeout shows as EAGAIN and not EINTR, so it leaves the loop and `checked`
        // throws.
        if (result >= 0 || errno != EINTR) return result;
    }
}

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

}  // namespace

std::string bytes(std::string_view spelling) {
    std::string result;
    for (std::size_t at = 0; at < spelling.size(); ++at) {
        if (spelling[at] == '\'') {
            const std::size_t end = spelling.find('\'', at + 1);
            result += spelling.substr(at + 1, end - at - 1);
            at = end;
        } else if (spelling[at] != ' ') {
            // Two hex digits make one byte: `at++` steps over the first and the loop's own step
            // over the second.
            result += static_cast<char>(std::stoi(std::string{spelling.substr(at++, 2)}, nullptr, 16));
        }
    }
    return result;
}

TcpPeer::TcpPeer(Door door) : listener_(checked(::socket(AF_INET, SOCK_STREAM, 0), "socket")) {
    // Accepted connections inherit both options.
    constexpr timeval patience{.tv_sec = 30, .tv_usec = 0};
    constexpr int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    ::setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);

    // Port 0 lets the system pick a free one, which getsockname then reads back.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    checked(::bind(listener_, reinterpret_cast<sockaddr*>(&address), size), "bind");
    checked(::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    port_ = ntohs(address.sin_port);
    // With the door shut the port stays taken, yet whoever calls it is refused.
    if (door == Door::open) checked(::listen(listener_, SOMAXCONN), "listen");
}

TcpPeer::~TcpPeer() {
    hangUp();
    ::close(listener_);
}

void TcpPeer::accept() {
    hangUp();
    sockaddr_in address{};
    socklen_t size = sizeof address;
    connection_ =
        checked(uninterrupted([&] { return ::accept(listener_, reinterpret_cast<sockaddr*>(&address), &size); }),
                "no client came");
    farPort_ = ntohs(address.sin_port);
}

bool TcpPeer::hasCaller() const {
    pollfd door{.fd = listener_, .events = POLLIN, .revents = 0};
    // A timeout of 0 makes poll only look; a waiting client makes the listening socket readable.
    return ::poll(&door, 1, 0) > 0;
}

bool TcpPeer::isHungUpOn() const {
    // POLLRDHUP tells of the close while data is still queued, when a read would return that data
    // first.
    pollfd connection{.fd = connection_, .events = POLLRDHUP, .revents = 0};
    return ::poll(&connection, 1, 0) > 0 && (connection.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

void TcpPeer::connect(int port) {
    const sockaddr_in address = loopback(port);
    checked(::connect(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), "connect");
    // A descriptor of its own for connection_, so that `hangUp` and the destructor each close a
    // different one.
    connection_ = checked(::dup(listener_), "dup");
    farPort_ = port;
}

void TcpPeer::send(std::string_view data) const {
    while (!data.empty()) {
        // MSG_NOSIGNAL makes a closed connection an error that throws, where SIGPIPE would by
        // default end the program. One call may take only part of the data, hence the loop.
        const auto sent =
            checked(uninterrupted([&] { return ::send(connection_, data.data(), data.size(), MSG_NOSIGNAL); }), "send");
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string TcpPeer::receive(std::size_t count) const {
    std::string data(count, '\0');
    std::size_t received = 0;
    // A signal ends the wait early, with what has come so far.
    while (received < count) {
        const auto part = checked(
            uninterrupted([&] { return ::recv(connection_, data.data() + received, count - received, MSG_WAITALL); }),
            "the client sent nothing");
        // Zero bytes mean an orderly close, so what has come is all there will be.
        if (part == 0) break;
        received += static_cast<std::size_t>(part);
    }
    data.resize(received);
    return data;
}

void TcpPeer::hangUp() {
    // The -1 makes a second call do nothing, as when the destructor follows a `hangUp`.
    if (connection_ >= 0) ::close(std::exchange(connection_, -1));
}
