#include "journeys/monkey/UnreliableWeb.h"

#include <fmt/format.h>
#include <thread>

#include "engine/io/HttpClient.h"

using engine::HttpClient;

namespace {

constexpr std::string_view endOfHead = "\r\n\r\n";
constexpr std::size_t longestReply = 256 << 10;

std::string http(const std::string& body, int status = 200) {
    return fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}{}{}", status, body.size(), endOfHead, body);
}

std::string pathOf(const std::string& request) {
    return request.substr(0, request.find_first_of("?\r"));
}

void replaceAll(std::string& text, const std::string& old, const std::string& replacement) {
    for (auto at = text.find(old); at != std::string::npos; at = text.find(old, at + replacement.size())) {
        text.replace(at, old.size(), replacement);
    }
}

}  // namespace

/// The game makes several transfers at once, but this answers one after another, so a reply that is held back holds
/// up the others at its door. Their time-outs run on the machine's clock, and on a crawling machine may give a reply
/// up before it is due.
void UnreliableWeb::pump() {
    while (HttpClient::get().transfersLeft() > 0) {
        if (held_) {
            if (Weather::now() < held_->due && !weather_.isCalm()) return;
            deliver(*std::exchange(held_, std::nullopt));
        } else if (game_.hasCaller()) {
            game_.accept();
            held_ = replyTo(receiveRequest());
        } else {
            std::this_thread::yield();
        }
    }
    held_.reset();
}

std::string UnreliableWeb::ask(const std::string& request) const {
    TcpPeer server{TcpPeer::Door::shut};
    server.connect(ports_.web);
    server.send(request);
    const std::string reply = server.receive(longestReply);
    std::string body = reply.substr(reply.find(endOfHead) + endOfHead.size());
    replaceAll(body, fmt::format(R"("port":{})", ports_.gamePort), fmt::format(R"("port":{})", ports_.relayPort));
    return body;
}

std::string UnreliableWeb::receiveRequest() const {
    std::string head;
    while (!head.ends_with(endOfHead)) head += game_.receive(1).at(0);
    return head;
}

UnreliableWeb::Reply UnreliableWeb::replyTo(const std::string& request) {
    const std::string body = ask(request);
    Reply reply = weather_.brings(0.4) ? mishap(request, body) : Reply{http(body), Weather::now()};
    if (weather_.brings(0.7)) reply.due = std::max(reply.due, weather_.within(1000));
    previousBody_ = previousBodyByPath_[pathOf(request)] = body;
    return reply;
}

UnreliableWeb::Reply UnreliableWeb::mishap(const std::string& request, const std::string& body) {
    enum { late, never, cutOff, askedTwice, repeated, outOfOrder, httpError, refused, garbage, last = garbage };
    const auto timeout = engine::HttpRequest{}.timeout;
    const std::vector<int> refusalCodes{-2, -1, 1, 2, 100};

    switch (weather_.dice.between(0, last)) {
        case late: return {http(body), weather_.within(static_cast<int>(timeout.count()))};
        case never: return {"", Weather::now() + timeout};
        case cutOff: return {http(body).substr(0, body.size())};
        case askedTwice: return {http(ask(request))};
        case repeated: return {http(previousBodyByPath_[pathOf(request)])};
        case outOfOrder: return {http(previousBody_)};
        case httpError: return {http(body, 503)};
        case refused: return {http(fmt::format(R"({{"ret":{},"msg":"不行。"}})", weather_.dice.pick(refusalCodes)))};
        default: return {http(spoiled(body))};
    }
}

std::string UnreliableWeb::spoiled(const std::string& body) {
    return weather_.dice.pick<std::string>({body.substr(0, body.size() / 2), "", "null", "[]", "{}", "[1,{},[]]",
                                            R"({"ret":0})", R"({"ret":1})", "<html>\xff\xfe%s%n</html>"});
}

void UnreliableWeb::deliver(const Reply& reply) {
    // A request that the game has given up by the machine's clock awaits no reply, and the next transfer to end would
    // be one that waits at the door for its own time-out.
    if (game_.isHungUpOn()) return game_.hangUp();
    const std::size_t left = HttpClient::get().transfersLeft();
    game_.send(reply.bytes);
    game_.hangUp();
    while (HttpClient::get().transfersLeft() == left) std::this_thread::yield();
}
