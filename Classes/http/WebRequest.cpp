/*
 * Builds a web request step by step and sends it, with secrets masked in the log. Both forms of
 * `send` wrap a handler of `HttpUtils` into a delivery, and `sendAnswering` logs the request,
 * checks its path and passes it to the engine. When the response comes, the delivery makes the
 * answer and calls the handler on the shared client.
 */
#include "http/WebRequest.h"

#include <algorithm>

#include "Utils/StringUtil.h"
#include "common/CommonGlobal.h"
#include "engine/core/Log.h"
#include "http/Answer.h"
#include "http/HttpUtils.h"
#include "http/Secrets.h"

using engine::logLine;

namespace {

/// No encoding keeps "." or ".." from being read as a step through the server's folders.
bool hasDotSegment(std::string_view url) {
    // Only whole segments before the "?" count: "a/../b" is caught, "a..b" and "a?x=.." are not.
    return std::ranges::any_of(StringUtil::split(url.substr(0, url.find('?')), "/"),
                               [](const std::string& segment) { return segment == "." || segment == ".."; });
}

std::string serverAt(const std::string& host, int port) {
    return engine::formatted("http://%s:%d/", host, port);
}

}  // namespace

std::string encoded(std::string_view value) {
    return StringUtil::EncodeURL(value, "-._~:@,");
}

std::string WebRequest::apiServer() {
    const auto* global = CommonGlobal::getInstance();
    return serverAt(global->getOtherIp(), global->getOtherPort());
}

std::string WebRequest::loginServer() {
    const auto* global = CommonGlobal::getInstance();
    return serverAt(global->getLoginAndRegistIp(), global->getLoginAndRegistPort());
}

WebRequest& WebRequest::withBody(std::string form) {
    request_.type = engine::HttpRequest::Type::post;
    request_.body = std::move(form);
    return *this;
}

WebRequest& WebRequest::withTag(std::string tag) {
    request_.tag = std::move(tag);
    return *this;
}

WebRequest& WebRequest::withUserData(int value) {
    request_.userData = value;
    return *this;
}

WebRequest& WebRequest::logAs(std::string_view format) {
    urlLog_ = format;
    return *this;
}

WebRequest& WebRequest::logAnswerAs(std::string_view format) {
    answerLog_ = format;
    return *this;
}

void WebRequest::send(Handler handler) {
    // An empty delivery sets no callback, so the response goes unheard.
    if (!handler) return sendAnswering({});
    // The answer is a temporary that ends with the handler's call, so a handler must copy what it
    // wants to keep.
    sendAnswering([handler](const engine::HttpResponse& response, std::string_view log, Recency sent) {
        (HttpUtils::sharedHttpUtils()->*handler)(Answer{response, log, sent});
    });
}

void WebRequest::send(AccountHandler handler) {
    // One that is refused here has changed nothing on the server.
    const bool leaves = !hasDotSegment(request_.url);
    // `leaves` was worked out beforehand because `sendAnswering` clears a refused address and
    // moves the request away.
    sendAnswering([handler, leaves](const engine::HttpResponse& response, std::string_view log, Recency sent) {
        HttpUtils* web = HttpUtils::sharedHttpUtils();
        const AccountAnswer answer{response, log, sent};
        (web->*handler)(answer);
        // An unreadable answer counts as none here, so it brings a sync too.
        if (!answer && leaves) web->getAccountSync();
    });
}

void WebRequest::sendAnswering(Delivery delivery) {
    if (!request_.body.empty()) logLine("%s %zu", maskedForm(request_.body), request_.body.size());
    if (urlLog_ != unlogged) logLine(urlLog_, maskedUrl(request_.url));

    if (hasDotSegment(request_.url)) {
        // Without an address it fails in its turn, like any transfer, and whoever waits for it hears of that.
        logLine("refused a request with a dot segment in its path");
        // The callback is still set below, so the handler runs for a refused request as well.
        request_.url.clear();
    }
    if (delivery) {
        // `Recency::next()` is evaluated now, not when the response arrives, so answers rank by
        // the order of sending even if they come back in another.
        request_.onResponse = [delivery = std::move(delivery), log = answerLog_, sent = Recency::next()](
                                  engine::HttpClient*, const engine::HttpResponse* response) {
            delivery(*response, log, sent);
        };
    }
    // The request is moved out, so one `WebRequest` serves for a single send.
    engine::HttpClient::get().send(std::move(request_));
}
