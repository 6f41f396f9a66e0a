/*
 * Runs HTTP transfers on a background thread with curl's multi interface. `add` queues a transfer;
 * `run` has it moved into `running_`, lets curl work on it, and passes it to `finish` when it
 * ends, which either follows a redirect or hands the response to `onDone_`. `mutex_` guards both
 * lists, but only the worker's thread changes `running_`, so that thread reads it without the
 * lock. Curl's own redirect following stays off, and each hop is checked here.
 */
#include "engine/io/HttpWorker.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/Format.h"

namespace engine {
namespace {

using namespace std::chrono;

constexpr const char* protocols = "http,https";
constexpr long connectTimeoutSeconds = 10;
constexpr int maxRedirects = 3;
constexpr int pollMilliseconds = 1000;
constexpr const char* redirectElsewhere = "A redirect leads to another server";

CURLM* newMultiHandle() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

/// A proxy cannot reach this computer's own servers, whatever the user's settings say.
std::string hostsWithoutProxy() {
    const char* users = std::getenv("no_proxy");
    if (!users) users = std::getenv("NO_PROXY");
    // A lone `*` switches proxies off for every host. Curl knows it only when it is the whole
    // list, so nothing may be added to it.
    if (users && users == std::string_view{"*"}) return users;
    return formatted("localhost,127.0.0.0/8,::1,%s", users ? users : "");
}

std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Refusing the bytes makes curl end the transfer with CURLE_WRITE_ERROR, which `errorText`
    // words as too large. A body of exactly 4194304 bytes still passes.
    if (body.size() + count > HttpResponse::maxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

/// Scheme, host and port, as curl reads them; none for what it cannot read.
std::optional<std::string> serverOf(const char* url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts{curl_url(), curl_url_cleanup};
    if (curl_url_set(parts.get(), CURLUPART_URL, url, CURLU_DEFAULT_SCHEME) != CURLUE_OK) return std::nullopt;
    std::string server;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        // The default port is filled in, so an http address with port 80 and one with no port
        // compare equal, while https gives 443 and counts as another server.
        if (curl_url_get(parts.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return std::nullopt;
        server.append(text).append(" ");
        curl_free(text);
    }
    std::ranges::transform(server, server.begin(), [](unsigned char c) { return std::tolower(c); });
    return server;
}

/// A server may send the game on within itself, but never to a machine or a program that the game was not sent to.
bool isSameServer(const char* url, const char* next) {
    const auto here = serverOf(url);
    // Two unreadable addresses would compare equal as empty optionals, so the first must have a
    // value.
    return here && here == serverOf(next);
}

std::string errorText(CURLcode result, long status) {
    if (result == CURLE_WRITE_ERROR) return "The reply is too large";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    return status / 100 == 2 ? "" : formatted("HTTP status %ld", status);
}

}  // namespace

// One transfer under way. Curl keeps pointers to this object and to its response body, so it must
// stay at one address, which holding it by `unique_ptr` ensures.
struct HttpWorker::Running {
    Running(Transfer what, const std::string& hostsWithoutProxy) : transfer(std::move(what)) {
        CURL* easy = handle.get();
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "http");
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // On a kept connection that turns out dead curl would send again, and a purchase must go out only once.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        // Do not wait for a name lookup that is no longer wanted.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, hostsWithoutProxy.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
        if (transfer.type == HttpRequest::Type::post) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.body.size()));
            // Curl does not copy these bytes, as it does the strings above, so `transfer.body`
            // must stay untouched while the form is being sent.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data());
        }
    }

    /// Where the next redirect would lead, if the last answer was one.
    const char* redirect() const {
        const char* next = nullptr;
        // Depends on `response.status`, which `finish` has to fill in first. A 3xx answer without
        // a location gives null.
        if (response.status / 100 == 3) curl_easy_getinfo(handle.get(), CURLINFO_REDIRECT_URL, &next);
        return next;
    }

    const char* url() const {
        const char* url = nullptr;
        curl_easy_getinfo(handle.get(), CURLINFO_EFFECTIVE_URL, &url);
        return url;
    }

    Transfer transfer;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    /// The time-out counts from the start, and redirects share it.
    steady_clock::time_point deadline = steady_clock::now() + transfer.timeout;
    int redirects = 0;
    HttpResponse response;
};

HttpWorker::HttpWorker(std::function<void(std::uint64_t, HttpResponse)> onDone)
    : onDone_(std::move(onDone)),
      hostsWithoutProxy_(hostsWithoutProxy()),
      multi_(newMultiHandle(), curl_multi_cleanup),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

HttpWorker::~HttpWorker() = default;

void HttpWorker::add(Transfer transfer) {
    {
        const std::scoped_lock lock{mutex_};
        waiting_.push_back(std::move(transfer));
    }
    // The thread may be asleep in either of two places: on `changed_` when nothing runs, or in
    // `curl_multi_poll` when something does.
    changed_.notify_all();
    curl_multi_wakeup(multi_.get());
}

std::size_t HttpWorker::transfersLeft() {
    const std::scoped_lock lock{mutex_};
    return waiting_.size() + running_.size();
}

void HttpWorker::waitUntilDone(std::size_t left) {
    std::unique_lock lock{mutex_};
    changed_.wait(lock, [this, left] { return waiting_.size() + running_.size() <= left; });
}

void HttpWorker::run(const std::stop_token& stop) {
    // The wait on `changed_` heeds the stop token itself, but the poll does not, so a stop has to
    // wake it.
    const std::stop_callback interruptPoll{stop, [this] { curl_multi_wakeup(multi_.get()); }};
    while (!stop.stop_requested()) {
        if (!startWaiting()) {
            std::unique_lock lock{mutex_};
            changed_.wait(lock, stop, [this] { return !waiting_.empty(); });
            continue;
        }

        int count = 0;
        const bool failed = curl_multi_perform(multi_.get(), &count) != CURLM_OK;
        bool ended = false;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            Running* running = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &running);
            finish(*running, message->data.result);
            ended = true;
        }
        // The result is not CURLE_OK, so `finish` follows no redirect and erases the front each
        // time, and the loop ends.
        if (failed) {
            while (!running_.empty()) finish(*running_.front(), CURLE_ABORTED_BY_CALLBACK);
        } else if (!ended) {
            // Not reached when a transfer has just ended: a waiting one can then start, or a
            // redirect go on, without this pause of up to a second.
            curl_multi_poll(multi_.get(), nullptr, 0, pollMilliseconds, nullptr);
        }
    }

    // After a stop, what still runs is dropped with no reply. Each handle leaves the multi handle
    // before it is destroyed.
    const std::scoped_lock lock{mutex_};
    for (const auto& running : running_) curl_multi_remove_handle(multi_.get(), running->handle.get());
    running_.clear();
}

bool HttpWorker::startWaiting() {
    std::vector<Running*> starting;
    {
        const std::scoped_lock lock{mutex_};
        while (!waiting_.empty() && running_.size() < HttpClient::transfersAtOnce) {
            starting.push_back(
                running_.emplace_back(std::make_unique<Running>(std::move(waiting_.front()), hostsWithoutProxy_))
                    .get());
            waiting_.pop_front();
        }
    }
    // Outside the lock, because `finish` takes `mutex_` itself and would deadlock.
    for (Running* running : starting) {
        if (!resume(*running)) finish(*running, CURLE_OPERATION_TIMEDOUT);
    }
    return !running_.empty();
}

bool HttpWorker::resume(Running& running) {
    // Rounds up, because curl takes a time-out of 0 as none at all: with 0.4 ms left it gets 1,
    // not 0.
    const auto timeLeft = ceil<milliseconds>(running.deadline - steady_clock::now());
    if (timeLeft <= 0ms) return false;
    curl_easy_setopt(running.handle.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeLeft.count()));
    curl_multi_add_handle(multi_.get(), running.handle.get());
    return true;
}

void HttpWorker::finish(Running& running, CURLcode result) {
    HttpResponse& response = running.response;
    // Taken out first, because a redirect changes the handle's options and `resume` then adds it
    // again.
    curl_multi_remove_handle(multi_.get(), running.handle.get());
    curl_easy_getinfo(running.handle.get(), CURLINFO_RESPONSE_CODE, &response.status);
    response.error = errorText(result, response.status);
    if (result == CURLE_OK && running.redirect()) {
        if (!isSameServer(running.url(), running.redirect())) {
            response.error = redirectElsewhere;
        } else if (running.redirects == maxRedirects) {
            // Three hops have been followed by now, and this would be the fourth.
            response.error = curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS);
        } else if (follow(running)) {
            return;
        }
    }
    response.succeeded = response.error.empty();
    onDone_(running.transfer.id, std::move(response));

    // Counted as left until it has been handed on.
    {
        const std::scoped_lock lock{mutex_};
        std::erase_if(running_, [&running](const auto& held) { return held.get() == &running; });
    }
    changed_.notify_all();
}

bool HttpWorker::follow(Running& running) {
    CURL* easy = running.handle.get();
    // Copied, because the pointer belongs to the handle and `redirect` gives null once the status
    // is reset.
    const std::string next = running.redirect();
    // As a browser does, and as curl would: these three turn a form into a plain request.
    const long status = running.response.status;
    // A form answered with 302 goes on as a GET without its body; with 307 or 308 it is sent again
    // as a POST.
    if (running.transfer.type == HttpRequest::Type::post && status >= 301 && status <= 303) {
        running.transfer.type = HttpRequest::Type::get;
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(easy, CURLOPT_URL, next.c_str());
    ++running.redirects;
    // Otherwise the redirect page's bytes would stand before the real reply and count towards its
    // limit.
    running.response.body.clear();
    running.response.status = 0;
    if (resume(running)) return true;
    running.response.error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT);
    return false;
}

}  // namespace engine
