// A real web server on a free loopback port that answers as its test tells it to, and remembers what it was asked.
#pragma once

#include <chrono>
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
        /// The answer waits for `releaseHanging`, and never comes without it.
        bool hangs = false;
        /// The answer comes this much later, as from a slow server.
        std::chrono::milliseconds delay{0};
    };

    using Otherwise = std::function<Reply(const Request&)>;

    /// The function has the requests that no `answer` fits, on the server's threads. Without one they get a 404.
    /// Another loopback address, such as 127.0.0.2, stands for another machine.
    explicit CannedWebServer(Otherwise otherwise = {}, std::string host = "127.0.0.1");
    ~CannedWebServer();

    /// For the constructor: hands each request on to the web server at that loopback port, and answers as it does.
    static Otherwise relayingTo(int port);

    /// From now on, for every target that contains the word. Of several that fit, the one set last answers.
    void answer(std::string word, Reply reply);
    void forgetAnswers();
    /// Lets the requests that hang now have their answers. Those that come later hang as before.
    void releaseHanging();

    int port() const;
    /// As "host:port".
    std::string address() const;

    // What it has been asked since the last `takeRequests`.
    std::vector<Request> takeRequests();
    std::vector<std::string> targets() const;
    void waitForRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
