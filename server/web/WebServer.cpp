#include "web/WebServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <future>
#include <list>

#include "base/Text.h"
#include "web/WebApi.h"

namespace server {
namespace {

constexpr std::time_t patienceSeconds = 2;

// With a fixed pool, a handful of silent connections would keep everybody else waiting.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        using namespace std::chrono_literals;
        running_.remove_if([](const auto& task) { return task.wait_for(0s) == std::future_status::ready; });
        if (running_.size() >= mostConnections) running_.pop_front();
        running_.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { running_.clear(); }

private:
    static constexpr std::size_t mostConnections = 256;

    std::list<std::future<void>> running_;  // dropping one waits for it
};

WebRequest translate(const httplib::Request& request) {
    return {.host = request.get_header_value("Host"),
            .path = split(request.path, '/'),
            .query = {request.params.begin(), request.params.end()}};
}

}  // namespace

WebServer::WebServer(std::unique_ptr<WebApi> api, const std::string& address, std::uint16_t port)
    : api_{std::move(api)}, http_{std::make_unique<httplib::Server>()}, port_{bind(address, port)} {
    http_->new_task_queue = [] { return std::make_unique<ThreadPerConnection>().release(); };
    http_->set_keep_alive_max_count(1).set_keep_alive_timeout(patienceSeconds).set_read_timeout(patienceSeconds);
    // Answering before httplib's routing also means that no body is ever read; no operation has one.
    http_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const WebReply reply = api_->answer(translate(request));
        response.status = reply.status;
        response.set_content(reply.body.text(), "application/json; charset=utf-8");
        return httplib::Server::HandlerResponse::Handled;
    });

    thread_ = std::thread{[this] { http_->listen_after_bind(); }};
    while (!http_->is_running()) std::this_thread::yield();  // until then, stop() would do nothing
}

WebServer::~WebServer() {
    http_->stop();
    thread_.join();
}

std::uint16_t WebServer::bind(const std::string& address, std::uint16_t port) {
    int listener = -1;
    // In place of httplib's SO_REUSEPORT, with which a second server would silently share the port.
    http_->set_tcp_nodelay(true).set_socket_options([&listener](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listener = socket;
    });
    const int bound = port == 0 ? http_->bind_to_any_port(address) : http_->bind_to_port(address, port) ? port : -1;
    http_->set_socket_options(nullptr);
    if (bound < 0) throw std::runtime_error{fmt::format("the web server cannot listen on {}:{}", address, port)};

    ::listen(listener, SOMAXCONN);  // httplib's backlog of five makes a burst of requests wait a second
    return static_cast<std::uint16_t>(bound);
}

}  // namespace server
