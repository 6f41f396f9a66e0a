// One request to the web servers, from its address to the handler of its answer. It lives until it is sent.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Format.h"
#include "engine/io/HttpClient.h"

class Answer;
class AccountAnswer;
class HttpUtils;
class Recency;

/// A value for a path or a query, in which it then cannot add a segment, a field or a parameter.
std::string encoded(std::string_view value);

class WebRequest {
public:
    using Handler = void (HttpUtils::*)(const Answer&);
    using AccountHandler = void (HttpUtils::*)(const AccountAnswer&);

    /// For `logAs`.
    static constexpr std::string_view unlogged{};

    explicit WebRequest(std::string url) : request_{.url = std::move(url)} {}

    /// The path and query are a printf format, whose texts the caller has encoded.
    template <class... Args>
    static WebRequest toApiServer(std::string_view path, const Args&... args) {
        return WebRequest{apiServer() + engine::formatted(path, args...)};
    }
    template <class... Args>
    static WebRequest toLoginServer(std::string_view path, const Args&... args) {
        return WebRequest{loginServer() + engine::formatted(path, args...)};
    }

    /// As "http://host:port/".
    static std::string apiServer();
    static std::string loginServer();

    /// Makes it a POST.
    WebRequest& withBody(std::string form);
    /// These two come back with the answer.
    WebRequest& withTag(std::string tag);
    WebRequest& withUserData(int value);

    /// The lines in which the URL and the answer's body are logged, without their secrets. They must be literals.
    WebRequest& logAs(std::string_view format);
    WebRequest& logAnswerAs(std::string_view format);

    /// It goes out as soon as a transfer is free, whatever it is about. The handler runs exactly once, on the main
    /// thread, however the transfer ends.
    void send(Handler handler = nullptr);
    /// The same, and when no answer comes, the account is synced after the handler.
    void send(AccountHandler handler);

private:
    using Delivery = std::function<void(const engine::HttpResponse&, std::string_view log, Recency sent)>;

    void sendAnswering(Delivery delivery);

    engine::HttpRequest request_;
    std::string_view urlLog_ = "%s";
    std::string_view answerLog_ = "\n  %s  ";
};
