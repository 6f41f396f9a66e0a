#include "http/Secrets.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "Utils/StringUtil.h"

namespace {

/// As a parameter or as a JSON key. A store's player has the "user_id" for a "login_name", and the "key" of a report
/// address is all that it takes to have an order paid.
constexpr std::array secretNames{"tag", "token", "login_name", "login_pwd", "daeSeftPwd", "user_id", "key",    "md5",
                                 "sig", "sign",  "signature",  "receipt",   "mobile",     "email",   "address"};

// In the "params" tail.
constexpr std::size_t tokenField = 1;
// A guest logs in with the device code for a name and a password that every copy of the game shares.
constexpr std::size_t deviceField = 6;
constexpr std::size_t commonFields = 8;
constexpr std::size_t loginFields = 11;
constexpr std::size_t versionCheckFields = 5;

bool isSecret(std::string_view name) {
    return std::ranges::find(secretNames, name) != secretNames.end();
}

std::string joined(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string maskedTail(std::string_view tail) {
    auto fields = StringUtil::split(tail, "|");
    if (fields.size() > tokenField && fields.size() != versionCheckFields) fields[tokenField] = secretMask;
    if (fields.size() >= commonFields) fields[deviceField] = secretMask;
    // Some store channels put their own credential last; the ordinary login has a 0 there.
    const bool endsInCredential =
        fields.size() > commonFields && (fields.size() != loginFields || fields.back() != "0");
    if (endsInCredential) fields.back() = secretMask;
    return joined(fields, "|");
}

std::string maskedPath(std::string_view path) {
    auto segments = StringUtil::split(path, "/");
    const auto root = std::ranges::find(segments, "zu_fish");
    if (segments.end() - root > 3) {
        // Store channels log in with a token for a name, so both it and the password digest go.
        if (root[1] == "lr") root[2] = root[3] = secretMask;
        if (root[1] == "ce") root[3] = secretMask;
        if (root[1] == "rn") root[2] = secretMask;
    }
    return joined(segments, "/");
}

}  // namespace

std::string maskedUrl(std::string_view url) {
    const auto query = url.find('?');
    if (query == std::string_view::npos) return maskedPath(url);
    return maskedPath(url.substr(0, query)) + "?" + maskedForm(url.substr(query + 1));
}

std::string maskedForm(std::string_view form) {
    auto parameters = StringUtil::split(form, "&");
    for (std::string& parameter : parameters) {
        const auto equals = parameter.find('=');
        if (equals == std::string::npos) continue;
        const auto name = parameter.substr(0, equals);
        if (name == "params") parameter = "params=" + maskedTail(parameter.substr(equals + 1));
        // In a reply "name" is that of a room or an item; in a request it is the gift's receiver.
        if (name == "name" || isSecret(name)) parameter.replace(equals + 1, std::string::npos, secretMask);
    }
    return joined(parameters, "&");
}

std::string maskedJson(Json json) {
    json.changeMembers([](std::string_view key, Json& value) {
        if (isSecret(key)) value = Json{std::string{secretMask}};
        if (key == "url" && !value.asText().empty()) value = Json{maskedUrl(value.asText())};
    });
    return json.dump();
}
