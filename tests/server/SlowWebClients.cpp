/*
 * Keeps web requests unfinished by sending a request line on each connection and then one header
 * line per interval from a background thread, without the blank line that ends a head. The sockets
 * are opened before the thread starts and closed after it has ended, so they need no lock.
 */
#include "SlowWebClients.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>

#include "Loopback.h"

namespace {

void sendText(int connection, std::string_view text) {
    ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);  // one that the server has closed fails, as it may
}

}  // namespace

SlowWebClients::SlowWebClients(int port, const std::string& from, int count, std::chrono::milliseconds lineInterval) {
    for (int client = 0; client < count; ++client) {
        sockets_.push_back(connectFrom(from, port));
        sendText(sockets_.back(), "GET /zu_fish/get_v.shtml HTTP/1.1\r\n");
    }
    trickle_ = std::jthread{[this, lineInterval](const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock{mutex};
        // False after an interval, true as soon as a stop is requested.
        while (!stopped.wait_for(lock, stop, lineInterval, [&stop] { return stop.stop_requested(); })) {
            for (const int connection : sockets_) sendText(connection, "X-Padding: slow\r\n");
        }
    }};
}

SlowWebClients::~SlowWebClients() {
    // Stops and joins the thread first, so that it cannot write to a closed descriptor.
    trickle_ = {};
    for (const int connection : sockets_) close(connection);
}

int SlowWebClients::open() const {
    int open = 0;
    for (const int connection : sockets_) {
        char byte = 0;
        // Peeking consumes nothing. Zero means closed and a byte means answered.
        const ssize_t received = recv(connection, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) ++open;
    }
    return open;
}
