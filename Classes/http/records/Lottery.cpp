/*
 * Fills the lottery records from the server's replies, each record reading its own keys and nested
 * lists building their rows through the row type. The two records that have a `loaded` flag set it
 * at the end of their read.
 */
#include "http/records/Lottery.h"

#include "Utils/Json.h"

void AllWinningRecord::setJsonValue(const Json& json) {
    json.read("ret", ret);
    json.read("records", records);
    // Set whatever `ret` says: the flag means that an answer was read, not that it was a success.
    loaded = true;
}

void FreeWinningTimes::setJsonValue(const Json& json) {
    json.read("ret", ret);
    json.read("free", free);
    // As with the wins, this tells a real count of 0 from one that was not read yet.
    loaded = true;
}

void PlayerRecordData::setJsonValue(const Json& json) {
    json.read("id", id);
    json.read("player_id", player_id);
    json.read("name", name);
    json.read("create_time", create_time);
    json.read("startRecord", startRecord);
    json.read("pageSize", pageSize);
}

void PlayerWinningRecord::setJsonValue(const Json& json) {
    json.read("ret", ret);
    json.read("records", records);
}

void TurntableWinning::setJsonValue(const Json& json) {
    json.read("ret", ret);
    json.read("msg", msg);
    json.read("coin", coin);
    json.read("ticket", ticket);
    json.read("type", type);
    json.read("free", free);
    json.read("id", id);
}
