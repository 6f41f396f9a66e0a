// What came back for one web request, logged and parsed. It lives while the request's handler runs.
#pragma once

#include <optional>
#include <string>

#include "Utils/Json.h"

namespace engine {
struct HttpResponse;
}

class Answer {
public:
    /// The "ret" with which the server ends this login, as when the account signs in elsewhere.
    static constexpr int serverError = -2;

    Answer(const engine::HttpResponse& response, std::string_view logFormat);

    /// False when the transfer failed, and also when the body is not JSON, such as a proxy's error page.
    explicit operator bool() const { return json_.has_value(); }
    /// Whatever the body holds.
    bool arrived() const;
    std::size_t bodySize() const;

    /// Null without an answer.
    const Json& json() const;
    std::optional<int> ret() const;
    std::string msg() const { return json()["msg"].asText(); }

    /// As they were set on the request.
    const std::string& tag() const;
    int userData() const;

    /// When the answer is the server error, posts that with the server's message and gives true.
    bool reportsServerError(int postedRet = 0) const;

private:
    const engine::HttpResponse& response_;
    std::optional<Json> json_;
};
