/*
 * Logs each request and answers it from a list of words, with one mutex over both, since test and
 * server may call at once.
 */
#include "support/ScriptedWebServer.h"

#include <utility>

void ScriptedWebServer::answer(std::string word, std::string body, int status) {
    const std::scoped_lock lock{mutex_};
    // Goes in at the front, so the first match in `replyTo` is the newest.
    script_.insert(script_.begin(), {std::move(word), {.status = status, .body = std::move(body)}});
}

std::vector<ScriptedWebServer::Request> ScriptedWebServer::takeRequests() {
    const std::scoped_lock lock{mutex_};
    return std::exchange(requests_, {});
}

CannedWebServer::Reply ScriptedWebServer::replyTo(const Request& request) {
    const std::scoped_lock lock{mutex_};
    requests_.push_back(request);
    for (const auto& [word, reply] : script_) {
        if (request.target.find(word) != std::string::npos) return reply;
    }
    return {.status = 404};
}
