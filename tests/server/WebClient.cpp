#include "WebClient.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <rapidjson/pointer.h>

namespace {

template <class Read>
auto readAt(const std::string& json, const std::string& pointer, rapidjson::Type type, Read read) {
    rapidjson::Document document;
    const rapidjson::Value* value = rapidjson::Pointer{pointer.c_str()}.Get(document.Parse(json.c_str()));
    if (!value || value->GetType() != type)
        throw std::runtime_error{"nothing of that type at " + pointer + " in " + json};
    return read(*value);
}

Reply fetch(const WebClient& sender, const std::string& target) {
    httplib::Client client{"127.0.0.1", sender.port};
    client.set_interface(sender.from);
    client.set_url_encode(false);
    client.set_read_timeout(sender.patienceSeconds);
    const auto response = client.Get(target);
    return response ? Reply{response->status, response->body} : Reply{};
}

}  // namespace

std::int64_t Reply::number(const std::string& pointer) const {
    return readAt(body, pointer, rapidjson::kNumberType, [](const auto& value) { return value.GetInt64(); });
}

std::string Reply::text(const std::string& pointer) const {
    return readAt(body, pointer, rapidjson::kStringType,
                  [](const auto& value) { return std::string{value.GetString()}; });
}

int Reply::size(const std::string& pointer) const {
    return readAt(body, pointer, rapidjson::kArrayType,
                  [](const auto& value) { return static_cast<int>(value.Size()); });
}

Reply WebClient::get(const std::string& path) const {
    const char* joint = path.find('?') == std::string::npos ? "?" : "&";
    return fetch(
        *this, "/zu_fish/" + path + joint + "params=" + std::to_string(id) + "|" + token + "|3|1|17|1|device|package");
}

Reply WebClient::logIn(const std::string& path) {
    Reply reply = get("lr/" + path);
    if (reply.ret() == 0) {
        id = reply.number("/player/player_id");
        token = reply.text("/tag");
    }
    return reply;
}

Reply WebClient::report(const Reply& order, std::int64_t amount) const {
    const std::string origin = "http://127.0.0.1:" + std::to_string(port);
    const std::string address = order.text("/url");
    EXPECT_THAT(address, testing::StartsWith(origin));
    return fetch(*this, address.substr(origin.size()) + "&order_id=" + std::to_string(order.number("/oid")) +
                            "&amount=" + std::to_string(amount));
}

Reply WebClient::buy(int goods) const {
    const Reply order = get("o/0/" + std::to_string(goods) + "/qihu_order.html");
    return report(order, order.number("/mz"));
}
