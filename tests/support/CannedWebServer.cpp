#include "support/CannedWebServer.h"

#include <httplib.h>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

struct CannedWebServer::State {
    Reply replyTo(const Request& request) const {
        for (const auto& [word, reply] : script) {
            if (request.target.find(word) != std::string::npos) return reply;
        }
        return otherwise ? otherwise(request) : Reply{.status = 404};
    }

    /// Newest first.
    std::vector<std::pair<std::string, Reply>> script;
    Otherwise otherwise;
    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Request> requests;
    bool stopping = false;
    std::jthread thread;
};

CannedWebServer::CannedWebServer(Otherwise otherwise) : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.otherwise = std::move(otherwise);
    const auto handle = [&state](const httplib::Request& in, httplib::Response& out) {
        std::unique_lock lock{state.mutex};
        state.requests.push_back({in.method, in.target, in.body});
        const Reply reply = state.replyTo(state.requests.back());
        out.status = reply.status;
        out.body = reply.body;
        if (!reply.redirectTo.empty()) out.set_redirect(reply.redirectTo);

        state.changed.notify_all();
        if (reply.hangs) state.changed.wait(lock, [&state] { return state.stopping; });
    };
    state.server.Get(".*", handle).Post(".*", handle);
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::jthread{[&state] { state.server.listen_after_bind(); }};
    // Stopping a server that is not yet running does nothing.
    while (!state.server.is_running()) std::this_thread::yield();
}

CannedWebServer::~CannedWebServer() {
    {
        const std::scoped_lock lock{state_->mutex};
        state_->stopping = true;
    }
    state_->changed.notify_all();
    state_->server.stop();
}

CannedWebServer::Otherwise CannedWebServer::relayingTo(int port) {
    return [port](const Request& request) {
        httplib::Client client{"127.0.0.1", port};
        // The target is sent on as the game wrote it.
        client.set_url_encode(false);
        const auto response = request.method == "POST"
                                  ? client.Post(request.target, request.body, "application/x-www-form-urlencoded")
                                  : client.Get(request.target);
        return response ? Reply{.status = response->status, .body = response->body} : Reply{.status = 502};
    };
}

void CannedWebServer::answer(std::string word, Reply reply) {
    const std::scoped_lock lock{state_->mutex};
    state_->script.emplace(state_->script.begin(), std::move(word), std::move(reply));
}

void CannedWebServer::forgetAnswers() {
    const std::scoped_lock lock{state_->mutex};
    state_->script.clear();
}

int CannedWebServer::port() const {
    return state_->port;
}

std::vector<CannedWebServer::Request> CannedWebServer::takeRequests() {
    const std::scoped_lock lock{state_->mutex};
    return std::exchange(state_->requests, {});
}

std::vector<std::string> CannedWebServer::targets() const {
    const std::scoped_lock lock{state_->mutex};
    std::vector<std::string> targets;
    for (const Request& request : state_->requests) targets.push_back(request.target);
    return targets;
}

void CannedWebServer::waitForRequests(std::size_t count) const {
    std::unique_lock lock{state_->mutex};
    state_->changed.wait(lock, [&] { return state_->requests.size() >= count; });
}
