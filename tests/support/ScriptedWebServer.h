// A real web server on loopback whose answers a test sets as it goes, by a word in the address.
#pragma once

#include <mutex>

#include "support/CannedWebServer.h"

class ScriptedWebServer {
public:
    using Request = CannedWebServer::Request;

    /// From now on, for every address that contains the word. Of several that fit, the one set last answers; with
    /// none the answer is a 404.
    void answer(std::string word, std::string body, int status = 200);
    /// Those that came since the last call.
    std::vector<Request> takeRequests();
    int port() const { return server_.port(); }

private:
    CannedWebServer::Reply replyTo(const Request& request);

    std::mutex mutex_;
    std::vector<std::pair<std::string, CannedWebServer::Reply>> script_;
    std::vector<Request> requests_;
    CannedWebServer server_{[this](const Request& request) { return replyTo(request); }};
};
