// The thread that makes web transfers, a few at a time. `HttpClient` owns it; destroying it abandons them at once.
#pragma once

#include <curl/curl.h>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io/HttpClient.h"

namespace engine {

class HttpWorker {
public:
    struct Transfer {
        /// Comes back with the response.
        std::uint64_t id;
        HttpRequest::Type type;
        std::string url;
        std::string body;
        std::chrono::milliseconds timeout;
    };

    /// The function is called on the worker's thread, once for each transfer, in the order in which they end.
    explicit HttpWorker(std::function<void(std::uint64_t id, HttpResponse)> onDone);
    ~HttpWorker();

    void add(Transfer transfer);
    /// Those waiting to start and those under way.
    std::size_t transfersLeft();
    void waitUntilDone(std::size_t left);

private:
    struct Running;

    void run(const std::stop_token& stop);
    /// Starts whatever may start, in the order added. Gives false when nothing is under way.
    bool startWaiting();
    void finish(Running& running, CURLcode result);
    /// Asks again where a redirect leads. False when no time is left.
    bool follow(Running& running);
    /// Hands the transfer to curl with the time that it has left, if any.
    bool resume(Running& running);

    const std::function<void(std::uint64_t, HttpResponse)> onDone_;
    const std::string hostsWithoutProxy_;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Transfer> waiting_;
    /// Started and not yet handed on. Touched only by the worker's thread, but counted under the lock.
    std::vector<std::unique_ptr<Running>> running_;
    std::jthread thread_;
};

}  // namespace engine
