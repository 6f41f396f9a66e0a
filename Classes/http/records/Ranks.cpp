/*
 * Reads two kinds of ranking. A match's ranking is a bare array of rows, while the lobby's boards
 * come in an object whose `content` holds the boards, each with its own rows and type.
 */
#include "http/records/Ranks.h"

#include "Utils/Json.h"

void MatchRank::setJsonValue(const Json& json) {
    json.read("player_id", player_id);
    json.read("pic_id", pic_id);
    json.read("nick_name", nick_name);
    json.read("coin", coin);
    json.read("rank", rank);
}

void MatchRankObject::setJsonValue(const Json& json) {
    // The array is the whole value here, with no key around it, so it is read straight into the
    // rows.
    if (json.isArray()) json.readInto(rows);
}

void RankInfos::setJsonValue(const Json& json) {
    json.read("player_id", player_id);
    json.read("pic_id", pic_id);
    json.read("nick_name", nick_name);
    json.read("value", value);
    json.read("ranking", ranking);
}

void Ranklist::setJsonValue(const Json& json) {
    json.read("rankInfos", rankInfos);
    json.read("type", type);
}

void RankListObject::setJsonValue(const Json& json) {
    json.read("ret", ret);
    json.read("content", content);
}
