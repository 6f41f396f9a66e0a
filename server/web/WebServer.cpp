// The accept loop, the reading of heads and the bookkeeping of connections run on one thread. A connection whose
// head is whole moves to a thread of its own that only answers it; it tells the loop when it is done, and the loop
// then joins it. Connections that are still reading give way to newcomers when the port is full; those being
// answered do not.
#include "web/WebServer.h"

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include <fmt/format.h>
#include <algorithm>
#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <cstring>
#include <future>
#include <list>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "base/Listening.h"
#include "base/Text.h"
#include "web/WebApi.h"

namespace server {
namespace {

using asio::ip::tcp;
using std::chrono::steady_clock;

constexpr std::size_t largestHead = 64 * 1024;  // the longest feedback makes a head of a few kilobytes
constexpr std::size_t readSize = 4096;
constexpr std::string_view endOfHead = "\r\n\r\n";

// httplib's view of one connection, whose head has been read already. No operation has a body, so reading past the
// head finds nothing and soon gives up. A write waits as long as a head may take.
class Exchange : public httplib::Stream {
public:
    Exchange(tcp::socket& socket, std::string head, std::chrono::milliseconds patience)
        : socket_{socket.native_handle()},
          patience_{patience},
          headDue_{steady_clock::now() + patience},
          buffer_{std::move(head)},
          end_{buffer_.size()},
          received_{buffer_.size()} {
        asio::error_code ignored;
        remote_ = socket.remote_endpoint(ignored);
        local_ = socket.local_endpoint(ignored);
    }

    bool is_readable() const override { return begin_ < end_ || waitFor(POLLIN, headDue_); }
    bool is_writable() const override { return waitFor(POLLOUT, steady_clock::now() + patience_); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (begin_ == end_) {
            if (received_ >= largestHead || !waitFor(POLLIN, headDue_)) return -1;
            buffer_.resize(readSize);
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
    std::string buffer_;
    std::size_t begin_ = 0;
    std::size_t end_;
    std::size_t received_;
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
    Loop(WebApi& api, const std::string& address, std::uint16_t port, std::chrono::milliseconds headTime,
         PlaceLimits places)
        : acceptor_{listenOn(io_, address, port, "web")},
          port_{acceptor_.local_endpoint().port()},
          headTime_{headTime},
          places_{places} {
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

    // Waits for the answers under way, which end soon, since their clients have been hung up on.
    ~Loop() {
        asio::post(io_, [this] {
            stopping_ = true;
            acceptor_.close();
            retry_.cancel();
            for (const auto& connection : Connections{connections_}) {
                if (connection->reading)
                    close(connection);
                else
                    hangUp(connection->socket);
            }
            stopOnceAlone();
        });
        thread_.join();
    }

    std::uint16_t port() const { return port_; }

    // Returns once every connection whose request has been answered is closed. Its client sees the end of the answer
    // a moment before the loop closes the descriptor.
    void settle() {
        const auto settled = std::make_shared<std::promise<void>>();
        asio::post(io_, [this, settled] {
            settling_.push_back(settled);
            releaseSettling();
        });
        settled->get_future().wait();
    }

private:
    struct Connection {
        Connection(tcp::socket socket, std::string address, asio::io_context& io)
            : socket{std::move(socket)}, address{std::move(address)}, headDue{io} {}

        tcp::socket socket;
        const std::string address;
        asio::steady_timer headDue;
        std::string head;       // what has come of it so far
        bool reading = true;    // until its head is whole, and while it may yield its place
        std::thread answering;  // from then on
        std::list<std::shared_ptr<Connection>>::iterator place;
    };
    using Connections = std::list<std::shared_ptr<Connection>>;

    void awaitClients() {
        acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (stopping_) return;
            if (!error) {
                waiting_.over();
                admit(std::move(socket));
                awaitClients();
                return;
            }
            if (Shortage::isShortage(error)) waiting_.note(fmt::format("waits to accept: {}", error.message()));
            pausing_ = true;
            retry_.expires_after(acceptRetry);
            retry_.async_wait([this](asio::error_code) {
                pausing_ = false;
                if (!stopping_) awaitClients();
            });
        });
    }

    // One over its address's share, or beyond the port's places, is closed at once, unread.
    void admit(tcp::socket socket) try {
        asio::error_code error;
        std::string address = socket.remote_endpoint(error).address().to_string();
        if (error) return;
        const auto admission = places_.admit(
            address, connections_, [](const auto& c) -> const std::string& { return c->address; },
            [](const auto& c) { return c->reading; });
        if (!admission.admitted) return;
        if (admission.displaced) close(**admission.displaced);

        socket.set_option(tcp::no_delay{true}, error);
        const auto connection = std::make_shared<Connection>(std::move(socket), std::move(address), io_);
        places_.take(connection->address);
        try {
            connection->place = connections_.insert(connections_.end(), connection);
        } catch (...) {
            places_.free(connection->address);
            throw;
        }
        connection->headDue.expires_after(headTime_);
        connection->headDue.async_wait([this, connection](asio::error_code cancelled) {
            if (!cancelled && connection->reading) close(connection);
        });
        readHead(connection);
    } catch (const std::exception& error) {
        turningAway_.note(fmt::format("turns connections away: {}", error.what()));
    }

    void readHead(const std::shared_ptr<Connection>& connection) {
        std::string& head = connection->head;
        const std::size_t before = head.size();
        head.resize(before + readSize);
        connection->socket.async_read_some(asio::buffer(head.data() + before, readSize),
                                           [this, connection, before](asio::error_code error, std::size_t size) {
                                               if (!connection->reading) return;
                                               std::string& head = connection->head;
                                               head.resize(before + size);
                                               const std::size_t searchFrom =
                                                   before < endOfHead.size() ? 0 : before - endOfHead.size();
                                               if (!error && head.find(endOfHead, searchFrom) != std::string::npos) {
                                                   answer(connection);
                                               } else if (error || head.size() >= largestHead) {
                                                   close(connection);
                                               } else {
                                                   readHead(connection);
                                               }
                                           });
    }

    void answer(const std::shared_ptr<Connection>& connection) {
        connection->reading = false;
        connection->headDue.cancel();
        try {
            connection->answering = std::thread{[this, connection] {
                serve(*connection);
                asio::post(io_, [this, connection] { forget(connection); });
            }};
            turningAway_.over();
        } catch (const std::exception& error) {
            turningAway_.note(fmt::format("turns connections away: it cannot start a thread ({})", error.what()));
            close(connection);
        }
    }

    void serve(Connection& connection) {
        Exchange exchange{connection.socket, std::move(connection.head), headTime_};
        bool closed = false;
        http_.process_request(exchange, true, closed, nullptr);
        hangUp(connection.socket);
    }

    void close(std::shared_ptr<Connection> connection) {
        connection->reading = false;
        connection->headDue.cancel();
        forget(std::move(connection));
    }

    void forget(std::shared_ptr<Connection> connection) {
        if (connection->answering.joinable()) connection->answering.join();
        asio::error_code ignored;
        connection->socket.close(ignored);
        places_.free(connection->address);
        connections_.erase(connection->place);
        if (pausing_) retry_.cancel();  // a descriptor is free now
        releaseSettling();
        stopOnceAlone();
    }

    void releaseSettling() {
        if (std::ranges::any_of(connections_, [](const auto& connection) { return !connection->reading; })) return;
        for (const auto& settled : settling_) settled->set_value();
        settling_.clear();
    }

    // What is left for the loop to run ends by itself.
    void stopOnceAlone() {
        if (stopping_ && connections_.empty()) working_.reset();
    }

    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> working_{io_.get_executor()};
    tcp::acceptor acceptor_;
    asio::steady_timer retry_{io_};
    const std::uint16_t port_;
    const std::chrono::milliseconds headTime_;
    Http http_;
    Connections connections_;  // in the order in which they came
    Places<std::string> places_;
    std::vector<std::shared_ptr<std::promise<void>>> settling_;  // each waits in settle()
    Shortage waiting_{"web"};                                    // for a descriptor to accept with
    Shortage turningAway_{"web"};                                // for want of a thread or memory
    bool pausing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

WebServer::WebServer(std::unique_ptr<WebApi> api, const std::string& address, std::uint16_t port,
                     std::chrono::milliseconds headTime, PlaceLimits places)
    : api_{std::move(api)}, loop_{std::make_unique<Loop>(*api_, address, port, headTime, places)} {}

WebServer::~WebServer() = default;

std::uint16_t WebServer::port() const {
    return loop_->port();
}

void WebServer::settle() {
    loop_->settle();
}

}  // namespace server
