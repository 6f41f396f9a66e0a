#include "engine/io/HttpClient.h"

#include "engine/core/MainThread.h"
#include "engine/io/HttpWorker.h"

namespace engine {

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
    if (!worker_) {
        worker_ = std::make_unique<HttpWorker>([this, wanted = std::weak_ptr{awaiting_}](HttpResponse response) {
            MainThread::get().post([this, wanted, response = std::move(response)]() mutable {
                if (!wanted.expired()) deliver(std::move(response));
            });
        });
    }
    worker_->add({request.type, request.url, request.body, std::chrono::steady_clock::now() + request.timeout});
    awaiting_->push_back(std::move(request));
}

void HttpClient::cancelAll() {
    worker_.reset();
    awaiting_ = std::make_shared<std::deque<HttpRequest>>();
}

std::size_t HttpClient::transfersLeft() const {
    return worker_ ? worker_->transfersLeft() : 0;
}

void HttpClient::waitForTransfers() const {
    if (worker_) worker_->waitUntilDone();
}

void HttpClient::deliver(HttpResponse response) {
    response.request = std::move(awaiting_->front());
    awaiting_->pop_front();
    if (response.request.onResponse) response.request.onResponse(this, &response);
}

}  // namespace engine
