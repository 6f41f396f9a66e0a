/*
 * Spends a player's gold and credits a catch, each inside one store.edit of the account. A catch
 * is worked out in a fixed order: the fish's reward, then experience with the gold of the levels
 * it reaches, then the room's task in hand, whose own reward comes last.
 */
#include "game/Ledger.h"

namespace server {
namespace {

// One catch can pass several levels. Each pays its gold once, because raising account.level makes
// later calls skip it.
std::vector<Level> gainExperience(Account& account, int exp) {
    std::vector<Level> reached;
    account.exp += exp;
    for (const Level& level : catalog().levels) {
        if (level.id <= account.level || level.exp > account.exp) continue;
        account.level = level.id;
        account.gold += level.gold;
        reached.push_back(level);
    }
    return reached;
}

}  // namespace

std::optional<std::int64_t> spendGold(Store& store, PlayerId player, std::int64_t cost) {
    std::optional<std::int64_t> left;
    store.edit(player, [&](Account& account) {
        if (account.gold >= cost) left = account.gold -= cost;
    });
    return left;
}

Earnings creditCatch(Store& store, PlayerId player, const Room& room, int cannon, const Species& species,
                     const Reward& reward) {
    Earnings earnings;
    earnings.account = store.edit(player, [&](Account& account) {
        store.grant(account, reward);
        earnings.levelsReached = gainExperience(account, species.multiplier * cannon);

        const Task* task = taskInHand(store, player, room);
        if (!task || task->fish != species.id) return;
        // taskInHand returned a task whose progress is below its count, so one more fish can reach
        // the count but not pass it. That is why equality is enough to tell that the task is done.
        const int caught = store.progressOf(player, *task) + 1;
        store.setProgress(player, *task, caught);
        earnings.taskAdvanced = *task;
        earnings.taskDone = caught == task->count;
        if (earnings.taskDone) store.grant(account, task->reward);
    });
    return earnings;
}

const Task* taskInHand(const Store& store, PlayerId player, const Room& room) {
    for (const Task& task : catalog().tasks) {
        if (task.room == room.id && store.progressOf(player, task) < task.count) return &task;
    }
    return nullptr;
}

}  // namespace server
