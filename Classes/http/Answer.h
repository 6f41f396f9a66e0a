// What came back for one web request, logged and parsed. It lives while the request's handler runs.
#pragma once

#include <optional>
#include <string>

#include "Utils/Json.h"
#include "http/records/Latest.h"

namespace engine {
struct HttpResponse;
}

class Answer {
public:
    /// The "ret" with which the server ends this login, as when the account signs in elsewhere.
    static constexpr int serverError = -2;

    /// `sent` is the recency of the request, which the figures that the answer writes take.
    Answer(const engine::HttpResponse& response, std::string_view logFormat, Recency sent);

    /// The "ret" of an answer that cannot be read, which no check takes for success, nor for any refusal.
    static constexpr int unreadable = -3;

    /// False when the transfer failed, when the body is not JSON, such as a proxy's error page, and when the answer is
    /// `unreadable`.
    explicit operator bool() const { return json_.has_value(); }
    /// Whatever the body holds.
    bool arrived() const;
    std::size_t bodySize() const;

    /// Null without an answer.
    const Json& json() const;
    /// The server's "ret", also when it is sent as a text such as "-1", and `json()` holds the same number. One that
    /// is there but holds no whole number makes the answer `unreadable`: a server that cannot say whether it
    /// succeeded has said nothing, and the request failed.
    std::optional<int> ret() const { return ret_; }
    /// Whether the "ret" was there but held no whole number.
    bool isUnreadable() const { return ret_ == unreadable && !json_; }
    /// The player is then told what the server said, rather than the game's words for a failed request.
    bool isUnreadableButSaysWhy() const { return isUnreadable() && !msg_.empty(); }
    /// Also that of an unreadable answer, which is all that is taken from it.
    const std::string& msg() const { return msg_; }

    Recency sent() const { return sent_; }

    /// As they were set on the request.
    const std::string& tag() const;
    int userData() const;

    /// When the answer is the server error, posts that with the server's message and gives true.
    bool reportsServerError(int postedRet = 0) const;

private:
    void readRet();

    const engine::HttpResponse& response_;
    Recency sent_;
    std::optional<Json> json_;
    std::optional<int> ret_;
    std::string msg_;
};

/// What the handler of a request that may change the player's gold or tickets on the server is given. When no answer
/// comes, the account is synced after the handler, since the server may have changed them all the same.
class AccountAnswer : public Answer {
public:
    using Answer::Answer;
};
