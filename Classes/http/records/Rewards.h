// The daily tasks, and the answers to claims of the online reward and the login reward.
#pragma once

#include <vector>

#include "http/records/BaseHttpObject.h"

struct onLineRewardRecved : BaseHttpObject {
    void setJsonValue(const Json& json);

    int ret = unanswered;
    std::vector<int> online_reward;
    std::string msg;
    /// The player's gold after the claim.
    std::int64_t coin = 0;
};

/// The answer to a claim of the login reward.
struct requestReward : BaseHttpObject {
    void setJsonValue(const Json& json);

    int ret = unanswered;
    /// What the player has after the claim.
    std::int64_t coin = 0;
    std::int64_t ticket = 0;
    std::string msg;
};

struct GameTask {
    void setJsonValue(const Json& json);
    bool isFinished() const { return cCount >= mCount; }

    int taskId = 0;
    int roomId = 0;
    int iconType = 0;
    int fishPicId = 0;
    /// The progress and its target.
    int cCount = 0;
    int mCount = 0;
    int goldReward = 0;
    int ticketReward = 0;
    int state = 0;
    /// The description.
    std::string strDcesr;
};

struct GameTaskList : BaseHttpObject {
    void setJsonValue(const Json& json);

    std::vector<GameTask> taskList;
    int ret = 0;
    std::string msg;
};
