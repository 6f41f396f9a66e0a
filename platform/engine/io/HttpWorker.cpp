#include "engine/io/HttpWorker.h"

#include <cstdlib>

#include "engine/core/Format.h"

namespace engine {
namespace {

constexpr const char* protocols = "http,https";
constexpr long connectTimeoutSeconds = 10;
constexpr long maxRedirects = 3;
constexpr int pollMilliseconds = 1000;

CURLM* newMultiHandle() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

/// A proxy cannot reach this computer's own servers, whatever the user's settings say.
std::string hostsWithoutProxy() {
    const char* users = std::getenv("no_proxy");
    if (!users) users = std::getenv("NO_PROXY");
    if (users && users == std::string_view{"*"}) return users;
    return formatted("localhost,127.0.0.0/8,::1,%s", users ? users : "");
}

std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > HttpResponse::maxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

void configure(CURL* handle, const HttpWorker::Transfer& transfer, std::chrono::milliseconds timeLeft) {
    curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(handle, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLeft.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // On a kept connection that turns out dead curl would send again, and a purchase must go out only once.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    // Do not wait for a name lookup that is no longer wanted.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    if (transfer.type == HttpRequest::Type::post) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.body.data());
    }
}

std::string errorText(CURLcode result, long status) {
    if (result == CURLE_WRITE_ERROR) return "The reply is too large";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    return status / 100 == 2 ? "" : formatted("HTTP status %ld", status);
}

}  // namespace

HttpWorker::HttpWorker(std::function<void(HttpResponse)> onDone)
    : onDone_(std::move(onDone)),
      hostsWithoutProxy_(hostsWithoutProxy()),
      multi_(newMultiHandle(), curl_multi_cleanup),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

void HttpWorker::add(Transfer transfer) {
    const std::scoped_lock lock{mutex_};
    transfers_.push_back(std::move(transfer));
    changed_.notify_all();
}

std::size_t HttpWorker::transfersLeft() {
    const std::scoped_lock lock{mutex_};
    return transfers_.size();
}

void HttpWorker::waitUntilDone() {
    std::unique_lock lock{mutex_};
    changed_.wait(lock, [this] { return transfers_.empty(); });
}

void HttpWorker::run(const std::stop_token& stop) {
    const std::stop_callback interruptPoll{stop, [this] { curl_multi_wakeup(multi_.get()); }};
    std::unique_lock lock{mutex_};
    while (changed_.wait(lock, stop, [this] { return !transfers_.empty(); }) && !stop.stop_requested()) {
        const Transfer transfer = std::move(transfers_.front());
        lock.unlock();
        onDone_(perform(transfer, stop));
        lock.lock();
        transfers_.pop_front();
        changed_.notify_all();
    }
}

HttpResponse HttpWorker::perform(const Transfer& transfer, const std::stop_token& stop) {
    using namespace std::chrono;
    const auto timeLeft = ceil<milliseconds>(transfer.deadline - steady_clock::now());
    if (timeLeft <= 0ms) return {.error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)};

    HttpResponse response;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    configure(handle.get(), transfer, timeLeft);
    curl_easy_setopt(handle.get(), CURLOPT_NOPROXY, hostsWithoutProxy_.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &response.body);

    curl_multi_add_handle(multi_.get(), handle.get());
    const CURLcode result = drive(handle.get(), stop);
    curl_multi_remove_handle(multi_.get(), handle.get());

    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &response.status);
    response.error = errorText(result, response.status);
    response.succeeded = response.error.empty();
    return response;
}

CURLcode HttpWorker::drive(CURL* handle, const std::stop_token& stop) {
    int count = 0;
    while (handle && !stop.stop_requested() && curl_multi_perform(multi_.get(), &count) == CURLM_OK) {
        if (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) return done->data.result;
        curl_multi_poll(multi_.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

}  // namespace engine
