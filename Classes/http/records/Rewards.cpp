/*
 * Reads the answers to reward claims and the list of daily tasks. A task's rewards arrive as a
 * list of id and count pairs, which is flattened into one gold and one ticket figure.
 */
#include "http/records/Rewards.h"

#include "Utils/Json.h"
#include "http/records/LoginProt.h"

namespace {

constexpr int goldRewardId = 1;
constexpr int ticketRewardId = 2;

}  // namespace

void onLineRewardRecved::setJsonValue(const Json& json) {
    json.read("ret", ret);
    json.read("msg", msg);
    json.read("coin", coin);
    // The result can be ignored, because a text too short to be a list leaves `online_reward` as
    // it was.
    readOnlineProgress(json, online_reward);
}

void requestReward::setJsonValue(const Json& json) {
    json.read("ret", ret);
    json.read("msg", msg);
    json.read("coin", coin);
    json.read("ticket", ticket);
}

void GameTask::setJsonValue(const Json& json) {
    json.read("taskId", taskId);
    json.read("roomId", roomId);
    json.read("iconType", iconType);
    json.read("fishPicId", fishPicId);
    json.read("mCount", mCount);
    json.read("cCount", cCount);
    json.read("state", state);
    json.read("strDcesr", strDcesr);

    // The loop writes only the rewards that are listed, so both are cleared first. With only id 1
    // and count 500, the task ends with 500 gold and 0 tickets, even if it had tickets before.
    if (json.has("rewards")) goldReward = ticketReward = 0;
    for (const Json& reward : json["rewards"].elements()) {
        const int id = reward["id"].asInt();
        // Other ids are skipped, and a later entry with the same id replaces the count instead of
        // adding to it.
        if (id == goldRewardId) reward.read("count", goldReward);
        if (id == ticketRewardId) reward.read("count", ticketReward);
    }
}

void GameTaskList::setJsonValue(const Json& json) {
    json.read("taskList", taskList);
    json.read("ret", ret);
    json.read("msg", msg);
}
