// The accept loop and the bookkeeping of connections run on one thread, and each connection on a thread of its own
// that only reads and answers. A connection's thread tells the loop when it is done, and the loop then joins it.
#include "web/WebServer.h"

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <cstring>
#include <list>
#include <map>
#include <thread>

#include "base/Listening.h"
#include "base/Text.h"
#include "web/WebApi.h"

namespace server {
namespace {

using asio::ip::tcp;
using std::chrono::steady_clock;

constexpr std::size_t largestHead = 64 * 1024;        // the longest feedback makes a head of a few kilobytes
constexpr std::chrono::milliseconds acceptRetry{10};  // when the system has no descriptor left

// httplib's view of one connection. Reading gives up once the request's head is overdue or too large, however the
// client spaces its bytes; no operation has a body, so all that is read is the head. A write waits as long as a
// head may take.
class Exchange : public httplib::Stream {
public:
    Exchange(tcp::socket& socket, std::chrono::milliseconds patience)
        : socket_{socket.native_handle()}, patience_{patience}, headDue_{steady_clock::now() + patience} {
        asio::error_code ignored;
        remote_ = socket.remote_endpoint(ignored);
        local_ = socket.local_endpoint(ignored);
    }

    bool is_readable() const override { return begin_ < end_ || waitFor(POLLIN, headDue_); }
    bool is_writable() const override { return waitFor(POLLOUT, steady_clock::now() + patience_); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (begin_ == end_) {
            if (received_ >= largestHead || !waitFor(POLLIN, headDue_)) return -1;
            const ssize_t got = recv(socket_, buffer_.data(), buffer_.size(), 0);
            if (got <= 0) return got;
            received_ += static_cast<std::size_t>(got);
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        size = std::min(size, end_ - begin_);
        std::memcpy(bytes, buffer_.data() + begin_, size);
        begin_ += size;
        return static_cast<ssize_t>(size);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        return is_writable() ? send(socket_, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(remote_, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(local_, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    static void describe(const tcp::endpoint& endpoint, std::string& ip, int& port) {
        ip = endpoint.address().to_string();
        port = endpoint.port();
    }

    bool waitFor(short event, steady_clock::time_point due) const {
        while (true) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - steady_clock::now());
            pollfd waiting{.fd = socket_, .events = event, .revents = 0};
            const int ready = poll(&waiting, 1, static_cast<int>(std::max(left.count(), std::int64_t{0})));
            if (ready >= 0 || errno != EINTR) return ready > 0;
        }
    }

    int socket_;
    std::chrono::milliseconds patience_;
    steady_clock::time_point headDue_;
    tcp::endpoint remote_;
    tcp::endpoint local_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::size_t received_ = 0;
};

// Lends the reading and answering of one request, without httplib's accept loop.
class Http : public httplib::Server {
public:
    using Server::process_request;
};

WebRequest translate(const httplib::Request& request) {
    return {.host = request.get_header_value("Host"),
            .address = request.remote_addr,
            .path = split(request.path, '/'),
            .query = {request.params.begin(), request.params.end()}};
}

void hangUp(tcp::socket& socket) {
    ::shutdown(socket.native_handle(), SHUT_RDWR);  // leaves the descriptor to the loop, which closes it after the join
}

}  // namespace

class WebServer::Loop {
public:
    Loop(WebApi& api, const std::string& address, std::uint16_t port, std::chrono::milliseconds headTime)
        : acceptor_{listenOn(io_, address, port, "web")},
          port_{acceptor_.local_endpoint().port()},
          headTime_{headTime} {
        // Answering before httplib's routing also means that no body is ever read; no operation has one.
        http_.set_pre_routing_handler([&api](const httplib::Request& request, httplib::Response& response) {
            const WebReply reply = api.answer(translate(request));
            response.status = reply.status;
            response.set_content(reply.body.text(), "application/json; charset=utf-8");
            return httplib::Server::HandlerResponse::Handled;
        });
        awaitClients();
        thread_ = std::thread{[this] { io_.run(); }};
    }

    ~Loop() {
        asio::post(io_, [this] {
            stopping_ = true;
            acceptor_.close();
            retry_.cancel();
            for (Connection& connection : connections_) hangUp(connection.socket);
            stopOnceAlone();
        });
        thread_.join();
    }

    std::uint16_t port() const { return port_; }

private:
    struct Connection {
        tcp::socket socket;
        std::string address;
        std::thread thread;
    };
    using Place = std::list<Connection>::iterator;

    void awaitClients() {
        acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (stopping_) return;
            if (!error) {
                admit(std::move(socket));
                awaitClients();
                return;
            }
            retry_.expires_after(acceptRetry);
            retry_.async_wait([this](asio::error_code cancelled) {
                if (!cancelled) awaitClients();
            });
        });
    }

    // One over its address's share is closed at once, unread.
    void admit(tcp::socket socket) {
        asio::error_code error;
        const std::string address = socket.remote_endpoint(error).address().to_string();
        if (error || connectionsFrom_[address] >= mostConnectionsPerAddress) return;

        ++connectionsFrom_[address];
        socket.set_option(tcp::no_delay{true}, error);
        const Place place = connections_.insert(connections_.end(), {std::move(socket), address, {}});
        place->thread = std::thread{[this, place] {
            serve(place->socket);
            asio::post(io_, [this, place] { forget(place); });
        }};
    }

    void serve(tcp::socket& socket) {
        Exchange exchange{socket, headTime_};
        bool closed = false;
        http_.process_request(exchange, true, closed, nullptr);
        hangUp(socket);
    }

    void forget(Place place) {
        place->thread.join();
        if (--connectionsFrom_[place->address] == 0) connectionsFrom_.erase(place->address);
        connections_.erase(place);
        stopOnceAlone();
    }

    void stopOnceAlone() {
        if (stopping_ && connections_.empty()) io_.stop();
    }

    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> working_{io_.get_executor()};
    tcp::acceptor acceptor_;
    asio::steady_timer retry_{io_};
    const std::uint16_t port_;
    const std::chrono::milliseconds headTime_;
    Http http_;
    std::list<Connection> connections_;
    std::map<std::string, std::size_t> connectionsFrom_;
    bool stopping_ = false;
    std::thread thread_;
};

WebServer::WebServer(std::unique_ptr<WebApi> api, const std::string& address, std::uint16_t port,
                     std::chrono::milliseconds headTime)
    : api_{std::move(api)}, loop_{std::make_unique<Loop>(*api_, address, port, headTime)} {}

WebServer::~WebServer() = default;

std::uint16_t WebServer::port() const {
    return loop_->port();
}

}  // namespace server
