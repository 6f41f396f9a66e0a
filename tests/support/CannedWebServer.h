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

    /// The function runs on the server's threads.
    explicit CannedWebServer(std::function<Reply(const Request&)> answer);
    ~CannedWebServer();

    int port() const;
    /// As "127.0.0.1:port".
    std::string address() const { return "127.0.0.1:" + std::to_string(port()); }
    std::vector<std::string> targets() const;
    void waitForRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
