// The thread that makes web transfers, one after the other. `HttpClient` owns it; destroying it abandons them at once.
#pragma once

#include <curl/curl.h>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/io/HttpClient.h"

namespace engine {

class HttpWorker {
public:
    struct Transfer {
        HttpRequest::Type type;
        std::string url;
        std::string body;
        std::chrono::steady_clock::time_point deadline;
    };

    /// The function is called on the worker's thread, once for each transfer.
    explicit HttpWorker(std::function<void(HttpResponse)> onDone);

    void add(Transfer transfer);
    std::size_t transfersLeft();
    void waitUntilDone();

private:
    void run(const std::stop_token& stop);
    HttpResponse perform(const Transfer& transfer, const std::stop_token& stop);
    CURLcode drive(CURL* handle, const std::stop_token& stop);

    const std::function<void(HttpResponse)> onDone_;
    const std::string hostsWithoutProxy_;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// The front one is under way.
    std::deque<Transfer> transfers_;
    std::jthread thread_;
};

}  // namespace engine
