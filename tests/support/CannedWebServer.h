// A real web server on a free loopback port that answers as its test tells it to, and remembers what it was asked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CannedWebServer {
public:
    struct Request {
        std::string method;
        /// The path and the query, as they were sent.
        std::string target;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string redirectTo;
        /// No answer comes while the server lives.
        bool hangs = false;
    };

    using Otherwise = std::function<Reply(const Request&)>;

    /// The function has the requests that no `answer` fits, on the server's threads. Without one they get a 404.
    explicit CannedWebServer(Otherwise otherwise = {});
    ~CannedWebServer();

    /// For the constructor: hands each request on to the web server at that loopback port, and answers as it does.
    static Otherwise relayingTo(int port);

    /// From now on, for every target that contains the word. Of several that fit, the one set last answers.
    void answer(std::string word, Reply reply);
    void forgetAnswers();

    int port() const;
    /// As "127.0.0.1:port".
    std::string address() const { return "127.0.0.1:" + std::to_string(port()); }

    // What it has been asked since the last `takeRequests`.
    std::vector<Request> takeRequests();
    std::vector<std::string> targets() const;
    void waitForRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
