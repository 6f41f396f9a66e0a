#include "http/Answer.h"

#include "common/CommonMsgHandler.h"
#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"
#include "http/Secrets.h"

using engine::logLine;

Answer::Answer(const engine::HttpResponse& response, std::string_view logFormat) : response_(response) {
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
        logLine(logFormat, maskedJson(*json_));
    }
}

bool Answer::arrived() const {
    return response_.succeeded;
}

std::size_t Answer::bodySize() const {
    return response_.body.size();
}

const Json& Answer::json() const {
    static const Json null;
    return json_ ? *json_ : null;
}

std::optional<int> Answer::ret() const {
    if (!json().has("ret")) return std::nullopt;
    return json()["ret"].asInt();
}

const std::string& Answer::tag() const {
    return response_.request.tag;
}

int Answer::userData() const {
    const int* value = std::any_cast<int>(&response_.request.userData);
    return value ? *value : 0;
}

bool Answer::reportsServerError(int postedRet) const {
    if (ret() != serverError) return false;
    CommonMsgHandler::sharedMsgHandler()->addHttpEvent(HttpCommondCode::ServerError, postedRet, msg());
    return true;
}
