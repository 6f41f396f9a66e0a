// Web requests. A worker carries out a few at once, and each reply is delivered on the main thread as it comes, so
// that a slow page holds up no other. Everything here is called on the main thread.
#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Service.h"

namespace engine {

class HttpClient;
class HttpWorker;
struct HttpResponse;

struct HttpRequest {
    enum class Type { get, post };

    Type type = Type::get;
    /// http or https; without a scheme it is http. It is sent as it stands, so the caller encodes what goes into it.
    std::string url;
    /// The form data of a POST.
    std::string body;
    /// These two only come back with the response.
    std::string tag;
    std::any userData;
    std::function<void(HttpClient*, HttpResponse*)> onResponse;
    /// Counted from the moment the worker sends it, not from `send`: a request that waited for a free transfer
    /// still has all of its time. Redirects share it.
    std::chrono::milliseconds timeout = std::chrono::seconds{20};
};

struct HttpResponse {
    static constexpr std::size_t maxBodyBytes = 4 << 20;

    HttpRequest request;
    /// The whole body arrived, with a status of 2xx.
    bool succeeded = false;
    /// 0 when no server answered.
    long status = 0;
    std::string error;
    std::string body;
};

class HttpClient : public Service<HttpClient> {
public:
    HttpClient();
    ~HttpClient();

    /// Whatever is sent beyond these waits for one of them to end.
    static constexpr std::size_t transfersAtOnce = 4;

    void send(HttpRequest request);
    /// Abandons every request at once. None of their callbacks will run.
    void cancelAll();

    /// Every request has had its reply delivered.
    bool isIdle() const { return awaiting_->empty(); }
    /// How many replies have not been posted to the main thread yet.
    std::size_t transfersLeft() const;
    /// Blocks until all replies but `left` have been posted to the main thread, whose next frame delivers them.
    void waitForTransfers(std::size_t left = 0) const;

private:
    using Awaiting = std::map<std::uint64_t, HttpRequest>;

    void deliver(std::uint64_t id, HttpResponse response);

    /// Requests stay on this thread, because their callbacks may hold counted objects. Posted replies watch this
    /// table, which cancelling replaces.
    std::shared_ptr<Awaiting> awaiting_ = std::make_shared<Awaiting>();
    std::uint64_t lastId_ = 0;
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace engine
