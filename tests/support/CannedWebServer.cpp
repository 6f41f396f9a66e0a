#include "support/CannedWebServer.h"

#include <httplib.h>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
/// The packaged httplib is built without ThreadSanitizer, which then cannot see how its connections share what they
/// share; the races that it would report there are not ours to mend.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\nrace:libcpp-httplib.so\n";
}
#endif
#endif

namespace {

/// Connections come several at a time, and each has a thread of its own that starts where the sanitizers see it. A
/// thread that has served its connection is joined at the next one, or when the server idles, so that a long run of
/// connections does not keep a stack mapped for each.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        joinFinished();
        auto finished = std::make_shared<std::atomic<bool>>(false);
        threads_.push_back({std::jthread{[serve = std::move(serve), finished] {
                                serve();
                                finished->store(true);
                            }},
                            finished});
    }
    void on_idle() override { joinFinished(); }
    void shutdown() override { threads_.clear(); }

private:
    struct Serving {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    void joinFinished() {
        std::erase_if(threads_, [](const Serving& serving) { return serving.finished->load(); });
    }

    std::vector<Serving> threads_;
};

}  // namespace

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
    /// How many times the hanging requests were let go.
    int releases = 0;
    bool stopping = false;
    std::string host;
    std::jthread thread;
};

CannedWebServer::CannedWebServer(Otherwise otherwise, std::string host) : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.otherwise = std::move(otherwise);
    state.host = std::move(host);
    const auto handle = [&state](const httplib::Request& in, httplib::Response& out) {
        std::unique_lock lock{state.mutex};
        state.requests.push_back({in.method, in.target, in.body});
        // Taken while the request is recorded, so that a release that follows its sight is never missed.
        const int release = state.releases + 1;
        const Reply reply = state.replyTo(state.requests.back());
        out.status = reply.status;
        out.body = reply.body;
        if (!reply.redirectTo.empty()) out.set_redirect(reply.redirectTo);

        state.changed.notify_all();
        state.changed.wait_for(lock, reply.delay, [&state] { return state.stopping; });
        if (reply.hangs) {
            state.changed.wait(lock, [&state, release] { return state.stopping || state.releases >= release; });
        }
    };
    state.server.new_task_queue = [] { return std::make_unique<ThreadPerConnection>().release(); };
    state.server.Get(".*", handle).Post(".*", handle);
    state.port = state.server.bind_to_any_port(state.host);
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

void CannedWebServer::releaseHanging() {
    {
        const std::scoped_lock lock{state_->mutex};
        ++state_->releases;
    }
    state_->changed.notify_all();
}

int CannedWebServer::port() const {
    return state_->port;
}

std::string CannedWebServer::address() const {
    return state_->host + ":" + std::to_string(port());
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
