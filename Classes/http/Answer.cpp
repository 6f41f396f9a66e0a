/*
 * Turns a finished HTTP response into a result that its readers can query. The constructor does
 * the work in order: it logs the status, stops if nothing arrived, parses the body and then
 * settles "ret". The accessors just read what that left behind, and a server error can be passed
 * on to the event hub.
 */
#include "http/Answer.h"

#include <utility>

#include "common/CommonMsgHandler.h"
#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"
#include "http/Secrets.h"

using engine::logLine;

namespace {

std::optional<int> wholeInt(const Json& value) {
    const auto number = value.wholeNumber();
    // A whole number may still not fit: 3000000000 is refused here, where a plain cast would
    // change its value.
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

Answer::Answer(const engine::HttpResponse& response, std::string_view logFormat, Recency sent)
    : response_(response), sent_(sent) {
    if (!tag().empty()) logLine("%s completed", tag());
    logLine("HTTP Status Code: %ld, tag = %s", response.status, tag());
    logLine("response code: %ld", response.status);
    if (!arrived()) {
        logLine("error buffer: %s", response.error);
        return;
    }

    json_ = Json::parse(response.body);
    if (!json_) {
        // It may be half a login, and there is no telling where its secrets are.
        logLine("the %zu bytes of the answer are not JSON", bodySize());
    } else if (!logFormat.empty()) {
        // The body is logged with its secrets masked, and only for a caller that gave a format.
        logLine(logFormat, maskedJson(*json_));
    }
    if (json_) readRet();
}

/// Once for every answer, so that the checks and the records that read "ret" themselves all take it alike.
void Answer::readRet() {
    // Taken first, because the document may be dropped below and the message should outlast it.
    msg_ = (*json_)["msg"].asText();
    if (!json_->has("ret")) return;
    ret_ = wholeInt((*json_)["ret"]);
    if (!ret_) {
        logLine("the answer's \"ret\" is no whole number");
        ret_ = unreadable;
        // With the document gone json() gives null, so no reader takes the other fields for a good
        // answer.
        json_.reset();
        return;
    }
    json_->set("ret", Json{std::int64_t{*ret_}});
}

bool Answer::arrived() const {
    return response_.succeeded;
}

std::size_t Answer::bodySize() const {
    return response_.body.size();
}

const Json& Answer::json() const {
    // One shared null gives the returned reference something to refer to when there is no
    // document.
    static const Json null;
    return json_ ? *json_ : null;
}

const std::string& Answer::tag() const {
    return response_.request.tag;
}

int Answer::userData() const {
    // The pointer form of any_cast yields null for another type instead of throwing, which then
    // reads as 0.
    const int* value = std::any_cast<int>(&response_.request.userData);
    return value ? *value : 0;
}

bool Answer::reportsServerError(int postedRet) const {
    if (ret() != serverError) return false;
    // The event carries the caller's postedRet, not the answer's own code, and reaches listeners
    // when the hub next hands out its queue.
    CommonMsgHandler::sharedMsgHandler()->addHttpEvent(HttpCommondCode::ServerError, postedRet, msg());
    return true;
}
