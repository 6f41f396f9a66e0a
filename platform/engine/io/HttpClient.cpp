/*
 * Matches the worker's replies with the requests kept here, by id. The worker gets only plain
 * data; the callbacks stay in `awaiting_` until `deliver` runs them on the main thread.
 */
#include "engine/io/HttpClient.h"

#include "engine/core/MainThread.h"
#include "engine/io/HttpWorker.h"

namespace engine {

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
    if (!worker_) {
        worker_ = std::make_unique<HttpWorker>(
            [this, wanted = std::weak_ptr{awaiting_}](std::uint64_t id, HttpResponse response) {
                MainThread::get().post([this, wanted, id, response = std::move(response)]() mutable {
                    if (!wanted.expired()) deliver(id, std::move(response));
                });
            });
    }
    const std::uint64_t id = ++lastId_;
    worker_->add({id, request.type, request.url, request.body, request.timeout});
    awaiting_->emplace(id, std::move(request));
}

void HttpClient::cancelAll() {
    // Ending the worker and replacing the table go together: replies already posted hold a weak
    // pointer to the old table, find it expired and do nothing.
    worker_.reset();
    awaiting_ = std::make_shared<Awaiting>();
}

std::size_t HttpClient::transfersLeft() const {
    return worker_ ? worker_->transfersLeft() : 0;
}

void HttpClient::waitForTransfers(std::size_t left) const {
    if (worker_) worker_->waitUntilDone(left);
}

void HttpClient::deliver(std::uint64_t id, HttpResponse response) {
    const auto awaited = awaiting_->find(id);
    response.request = std::move(awaited->second);
    // Erased before the callback runs, so the callback may send again or cancel everything.
    awaiting_->erase(awaited);
    if (response.request.onResponse) response.request.onResponse(this, &response);
}

}  // namespace engine
