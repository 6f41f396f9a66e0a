// What starts afresh each day: online rewards, the login calendar, tasks, free draws and the VIP rebate.
#include <fmt/format.h>

#include <algorithm>

#include "web/Operations.h"

namespace server {
namespace {

constexpr Millis longestCountedGap = oneMinute;  // the client calls every 15 s while it runs
constexpr Millis claimLeeway = 5 * oneSecond;    // it also counts for itself, and may be a little ahead
constexpr int rebateShares = 5;
constexpr std::int64_t smallestRebate = 5000;

enum class DayState { NotReached = 0, Claimable = 1, Claimed = 2 };
enum TaskRewardId { GoldReward = 1, TicketReward = 2 };

void beginDay(Account& account, int day) {
    const bool streakGoesOn = day == account.day + 1 && account.loginDays < std::ssize(catalog().loginRewards);
    if (!streakGoesOn) account.loginDays = account.claimedDays = 0;
    ++account.loginDays;

    account.rebateToday = std::min(account.rebateLeft, std::max(smallestRebate, account.rebateLeft / rebateShares));
    account.rebateLeft -= account.rebateToday;
    account.gold += account.rebateToday;

    const VipLevel* vip = findById(catalog().vipLevels, account.vipLevel);
    account.freeDraws = vip ? vip->freeDraws : 0;
    account.onlineStage = 0;
    account.onlineTime = 0;
    account.day = day;
}

DayState stateOf(const Account& account, std::int64_t day) {
    if (day < 0 || day >= account.loginDays) return DayState::NotReached;
    return (account.claimedDays & (1 << day)) != 0 ? DayState::Claimed : DayState::Claimable;
}

std::string claimedStages(const Account& account) {
    std::vector<int> claimed(catalog().onlineStages.size());
    std::fill_n(claimed.begin(), std::min<std::size_t>(account.onlineStage, claimed.size()), 1);
    return fmt::to_string(fmt::join(claimed, ","));
}

}  // namespace

void notePresence(Account& account, Millis now) {
    account.onlineTime += std::clamp<Millis>(now - account.lastSeen, 0, longestCountedGap);
    account.lastSeen = now;
    if (localDay(now) > account.day) beginDay(account, localDay(now));
}

Json onlineProgress(const Account& account) {
    return Json::object({{"online_reward", claimedStages(account)}, {"today_online_time", account.onlineTime}});
}

std::string loginCalendar(const Account& account) {
    std::vector<int> states(catalog().loginRewards.size());
    for (int day = 0; day < std::ssize(states); ++day) states[day] = static_cast<int>(stateOf(account, day));
    return fmt::to_string(fmt::join(states, ","));
}

Json keepAlive(const Call& call) {
    return success({{"online", onlineProgress(call.account)}});
}

Json claimOnlineReward(const Call& call) {
    Account& account = call.account;
    const auto& stages = catalog().onlineStages;
    if (call.request.pathNumber() != account.onlineStage || account.onlineStage >= std::ssize(stages)) {
        throw Refusal{"这份奖励现在不能领取。"};
    }
    const OnlineStage& stage = stages[account.onlineStage];
    if (account.onlineTime + claimLeeway < stage.seconds * oneSecond) throw Refusal{"在线时间还不够，再玩一会儿吧！"};

    call.store.grant(account, stage.reward);
    ++account.onlineStage;
    account.onlineTime = 0;
    return success({{"msg", "获得在线奖励" + stage.reward.text()},
                    {"coin", account.gold},
                    {"online_reward", claimedStages(account)}});
}

Json claimLoginReward(const Call& call) {
    Account& account = call.account;
    const std::int64_t day = call.request.pathNumber();
    if (stateOf(account, day) != DayState::Claimable) throw Refusal{"这一天的奖励现在不能领取。"};

    const Reward& reward = catalog().loginRewards.at(day);
    call.store.grant(account, reward);
    account.claimedDays |= 1 << day;
    return success({{"msg", "获得登录奖励" + reward.text()}, {"coin", account.gold}, {"ticket", account.tickets}});
}

Json listTasks(const Call& call) {
    const auto rewardOf = [](int id, std::int64_t count) { return Json::object({{"id", id}, {"count", count}}); };
    const auto taskOf = [&](const Task& task) {
        const int caught = call.store.progressOf(call.account.id, task);
        return Json::object({{"taskId", task.id},
                             {"roomId", task.room},
                             {"iconType", task.icon},
                             {"fishPicId", task.fish},
                             {"cCount", caught},
                             {"mCount", task.count},
                             {"state", caught >= task.count},
                             {"strDcesr", task.text},
                             {"rewards", Json::array({rewardOf(GoldReward, task.reward.gold),
                                                      rewardOf(TicketReward, task.reward.tickets)})}});
    };
    return success({{"taskList", Json::array(catalog().tasks, taskOf)}});
}

}  // namespace server
