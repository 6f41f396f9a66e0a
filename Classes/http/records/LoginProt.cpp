/*
 * Fills the login record, the activities and the room servers from JSON replies. Most fields are
 * read by key, but some numbers arrive as text and are converted, and comma-separated texts become
 * lists of numbers. The figures that other replies write too are passed on with the caller's
 * recency, while the rest are written directly. `readOnlineProgress` also serves the answer to an
 * online reward claim, so it reports a short text through its result and leaves the caller's list
 * alone.
 */
#include "http/records/LoginProt.h"

#include "Utils/Formatting.h"
#include "Utils/Json.h"
#include "Utils/Numbers.h"
#include "Utils/TextUtils.h"

namespace {

// Counted in characters: "1" falls short and is not split, while "1,0,0" is.
constexpr std::size_t shortestList = 2;

// `Number` is deduced from both the field and the converter, so a field cannot be paired with a
// converter of another width. A missing key leaves the field as it was.
template <class Number>
void readNumberInText(const Json& json, std::string_view key, Number& field, Number (*convert)(std::string_view)) {
    if (json.has(key)) field = convert(json[key].asText());
}

}  // namespace

void LoginProt::setJsonValue(const Json& json, Recency login) {
    json.read("ret", ret);
    json.read("sys_time", sys_time);
    json.read("popupActLayout", popupActLayout);
    json.read("user_id", user_id);
    json.read("tag", tag);
    readNumberInText(json, "miaoshastate", miaoshastate, leadingInt);
    readNumberInText(json, "vip_awarded_coin", vip_awarded_coin, leadingInt64);
    readNumberInText(json, "remain_vip_awarded_coin", remain_vip_awarded_coin, leadingInt64);

    const Json& player = json["player"];
    player.read("login_pwd", login_pwd);
    player.read("nick_name", nick_name);
    player.read("login_name", login_name);
    player.read("player_id", player_id);
    player.read("pic_id", pic_id);
    player.read("type", type);
    takeMember(player, "coin", coin, login);
    player.read("exp", exp);
    takeMember(player, "level", level, login);
    takeMember(player, "ticket", ticket, login);
    player.read("total_charge_rmb", total_charge_rmb);
    takeMember(player, "vip_level", vip_level, login);
    player.read("login_time", login_time);
    // Stamped only when a `login_time` came with this reply, so that the device's clock stays
    // paired with the server time it was noted for.
    if (player.has("login_time")) local_time = deviceSeconds();

    // A text too short to be a list is not taken, so it cannot replace the progress with an empty
    // one.
    if (std::vector<int> progress; readOnlineProgress(json["online"], progress)) {
        online_reward.take(std::move(progress), login);
    }
    takeMember(json["online"], "today_online_time", today_online_time, login);
}

bool readOnlineProgress(const Json& json, std::vector<int>& progress) {
    const std::string& list = json["online_reward"].asText();
    if (list.size() < shortestList) return false;
    progress = TextUtils::split(list, ",");
    return true;
}

void GameActivity::setJsonValue(const Json& json) {
    json.read("id", id);
    json.read("player_id", player_id);
    json.read("type", type);
    if (!json.has("content")) return;

    json.read("content", content);
    // One character, such as "3", can only be a single value and becomes one entry; an empty text
    // takes this path too.
    if (content.size() < shortestList) {
        values.push_back(leadingInt(content));
    } else {
        values = TextUtils::split(content, ",");
    }
}

void GameActivityInfo::setJsonValue(const Json& json) {
    json.read("activity", activities);
}

void RoomServer::setJsonValue(const Json& json) {
    json.read("game_id", game_id);
    json["host_port"].read("host", host);
    json["host_port"].read("port", port);
}

void GameRoomServerObject::setJsonValue(const Json& json) {
    json.read("server", servers);
}
