#include "support/CannedWebServer.h"

#include <httplib.h>
#include <condition_variable>
#include <mutex>
#include <thread>

struct CannedWebServer::State {
    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> targets;
    bool stopping = false;
    std::jthread thread;
};

CannedWebServer::CannedWebServer(std::function<Reply(const Request&)> answer) : state_(std::make_unique<State>()) {
    State& state = *state_;
    const auto handle = [&state, answer = std::move(answer)](const httplib::Request& in, httplib::Response& out) {
        const Reply reply = answer({in.method, in.target, in.body});
        out.status = reply.status;
        out.body = reply.body;
        if (!reply.redirectTo.empty()) out.set_redirect(reply.redirectTo);

        std::unique_lock lock{state.mutex};
        state.targets.push_back(in.target);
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

int CannedWebServer::port() const {
    return state_->port;
}

std::vector<std::string> CannedWebServer::targets() const {
    const std::scoped_lock lock{state_->mutex};
    return state_->targets;
}

void CannedWebServer::waitForRequests(std::size_t count) const {
    std::unique_lock lock{state_->mutex};
    state_->changed.wait(lock, [&] { return state_->targets.size() >= count; });
}
