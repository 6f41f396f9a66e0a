// The reward for staying online, the login calendar and the daily tasks.

#include "http/operations/Operation.h"
#include "kits/analytics/TalkingData.h"

namespace {

void reportOnlineReward(int tier) {
    const auto& stages = global().getOnlineRewardInfo().stages;
    if (tier < 0 || tier >= std::ssize(stages)) return;
    kits::TalkingData::get().reward(static_cast<double>(stages[static_cast<std::size_t>(tier)].coin), "连续在线奖励");
}

void takeOnlineReward(const onLineRewardRecved& reward, const Answer& answer) {
    auto& player = global().editLoginProt();
    if (reward.coin > 0) {
        reportOnlineReward(answer.userData());
        player.coin.take(reward.coin, answer.sent());
    }
    if (!reward.online_reward.empty()) player.online_reward.take(reward.online_reward, answer.sent());
    // The next stage counts from this claim.
    player.today_online_time.take(0, answer.sent());
}

void takeLoginReward(const requestReward& reward, const Answer& answer) {
    auto& player = global().editLoginProt();
    if (reward.coin > 0) {
        kits::TalkingData::get().reward(static_cast<double>(reward.coin) - static_cast<double>(player.coin),
                                        "服务器奖励");
        player.coin.take(reward.coin, answer.sent());
    }
    if (reward.ticket > 0) {
        logLine("current ticket is %lld", reward.ticket);
        player.ticket.take(reward.ticket, answer.sent());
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
        .send(&HttpUtils::didOnlineReward);
}

void HttpUtils::didOnlineReward(const AccountAnswer& answer) {
    Reply<onLineRewardRecved> reply{HttpCommondCode::OnlineReward, Failure::Timeout, answer};
    reply->setJsonValue(answer.json());
    if (reply.passes(Check::SeparateError) && reply->ret == 0) takeOnlineReward(*reply, answer);
    reply.post();
}

void HttpUtils::RequestLoginReward(int playerId, int day) {
    WebRequest::toApiServer("zu_fish/la/%d/%d/login_reward.html?%s", playerId, day, getUrlEnd())
        .withUserData(day)
        .send(&HttpUtils::didLoginReward);
}

void HttpUtils::didLoginReward(const AccountAnswer& answer) {
    Reply<requestReward> reply{HttpCommondCode::LoginReward, Failure::Timeout, answer};
    reply->setJsonValue(answer.json());
    // The balance is the server's word, even beside an error.
    takeLoginReward(*reply, answer);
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
