// The reward for staying online, the login calendar and the daily tasks.

#include "http/operations/Operation.h"
#include "kits/analytics/TalkingData.h"

namespace {

void reportOnlineReward(int tier) {
    const auto& stages = global().getOnlineRewardInfo().stages;
    if (tier < 0 || tier >= std::ssize(stages)) return;
    kits::TalkingData::get().reward(static_cast<double>(stages[static_cast<std::size_t>(tier)].coin), "连续在线奖励");
}

void takeOnlineReward(const onLineRewardRecved& reward, int tier) {
    auto& player = global().editLoginProt();
    if (reward.coin > 0) {
        reportOnlineReward(tier);
        player.coin = reward.coin;
    }
    if (!reward.online_reward.empty()) player.online_reward = reward.online_reward;
    // The next stage counts from this claim.
    player.today_online_time = 0;
}

void takeLoginReward(const requestReward& reward) {
    auto& player = global().editLoginProt();
    if (reward.coin > 0) {
        kits::TalkingData::get().reward(static_cast<double>(reward.coin) - static_cast<double>(player.coin),
                                        "服务器奖励");
        player.coin = reward.coin;
    }
    if (reward.ticket > 0) {
        logLine("current ticket is %lld", reward.ticket);
        player.ticket = reward.ticket;
    }
}

/// Whether or not the calendar is still open to show it.
void stampLoginDay(int day) {
    auto info = global().getGameActivity();
    if (info.activities.size() <= GameActivityInfo::loginCalendar) return;
    auto& days = info.activities[GameActivityInfo::loginCalendar].values;
    if (day < 0 || day >= std::ssize(days)) return;

    days[static_cast<std::size_t>(day)] = GameActivityInfo::claimedDay;
    global().setGameActivity(info);
}

}  // namespace

void HttpUtils::RequestOnlineReward(int playerId, int tier) {
    WebRequest::toApiServer("zu_fish/olr/%d/%d/online_reward.html?%s", playerId, tier, getUrlEnd())
        .withUserData(tier)
        .inLane(Lane::account)
        .inLane(Lane::onlineTime)
        .send(&HttpUtils::didOnlineReward);
}

void HttpUtils::didOnlineReward(const Answer& answer) {
    Reply<onLineRewardRecved> reply{HttpCommondCode::OnlineReward, Failure::Timeout, answer};
    reply->setJsonValue(answer.json());
    if (reply.passes(Check::SeparateError) && reply->ret == 0) takeOnlineReward(*reply, answer.userData());
    reply.post();
}

void HttpUtils::RequestLoginReward(int playerId, int day) {
    WebRequest::toApiServer("zu_fish/la/%d/%d/login_reward.html?%s", playerId, day, getUrlEnd())
        .withUserData(day)
        .inLane(Lane::account)
        .send(&HttpUtils::didLoginReward);
}

void HttpUtils::didLoginReward(const Answer& answer) {
    Reply<requestReward> reply{HttpCommondCode::LoginReward, Failure::Timeout, answer};
    reply->setJsonValue(answer.json());
    // The balance is the server's word, even beside an error.
    takeLoginReward(*reply);
    if (reply.passes(Check::SeparateError) && reply->ret == BaseHttpObject::success) stampLoginDay(answer.userData());
    reply.post();
}

void HttpUtils::qryGameTaskList() {
    WebRequest::toApiServer("zu_fish/tl/%ld/taskload.html?%s", currentPlayerId(), getUrlEnd())
        .logAnswerAs("task data: %s")
        .send(&HttpUtils::didGameTaskList);
}

void HttpUtils::didGameTaskList(const Answer& answer) {
    Reply<GameTaskList> reply{HttpCommondCode::TaskList, Failure::Bare, answer};
    if (reply.passes(Check::None)) reply->setJsonValue(answer.json());
    global().setGameTaskListInfo(*reply);
    reply.post();
}
