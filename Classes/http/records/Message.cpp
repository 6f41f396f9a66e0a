/*
 * Reads the scrolling notices from the outside in: a reply holds two lists of notices, and each
 * notice holds its coloured pieces of text.
 */
#include "http/records/Message.h"

#include "Utils/Json.h"

void Content::setJsonValue(const Json& json) {
    json.read("text", text);
    json.read("color", color);
}

void Msg::setJsonValue(const Json& json) {
    json.read("id", id);
    json.read("level", level);
    json.read("end_time", end_time);
    json.read("type", type);
    json.read("content", content);
}

void Message::setJsonValue(const Json& json) {
    json.read("ret", ret);
    json.read("sys_time", sys_time);
    // Both lists sit one level down, under "msgs", unlike `ret` and `sys_time`.
    json["msgs"].read("player_msgs", player_msgs);
    json["msgs"].read("sys_msgs", sys_msgs);
}
