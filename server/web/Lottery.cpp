// The lottery. The client answers any "ret" but 0 by leaving for the login screen, so nothing here refuses.
#include <fmt/format.h>

#include <algorithm>

#include "web/Operations.h"

namespace server {
namespace {

constexpr int pageSize = 20;
// Keeps the multiplication by the page size from overflowing: the most that can be skipped is
// 20,000,000 rows, whatever number the client sends.
constexpr std::int64_t lastPage = 1'000'000;

}  // namespace

Json countFreeDraws(const Call& call) {
    return success({{"free", call.account.freeDraws}});
}

// Takes a free draw if there is one, or else gold, then picks the prize, grants it and records it.
// The account is changed in memory here; WebApi::runForPlayer saves it in the same transaction as
// the win.
Json drawPrize(const Call& call) {
    Account& account = call.account;
    if (account.freeDraws > 0) {
        --account.freeDraws;
    } else if (account.gold >= catalog().drawCost) {
        account.gold -= catalog().drawCost;
    } else {
        return Json::object({{"msg", "金币不足。"}});  // a reply without "ret" only stops the draw
    }

    const Prize& prize = call.random.pick(catalog().prizes, &Prize::weight);
    call.store.grant(account, prize.reward);
    // The prize is stored as text, so the lists of wins stay as they were when the catalog
    // changes.
    call.store.lotteryWins.insert({.player = account.id, .prize = prize.reward.text(), .wonAt = call.store.now()});
    return success({{"id", prize.id},
                    {"msg", fmt::format("恭喜您抽中了{}！", prize.reward.text())},
                    {"coin", account.gold},
                    {"ticket", account.tickets},
                    {"free", account.freeDraws}});
}

// The nickname is looked up for each line, so a player who has changed it appears under the
// present one.
Json listAllWins(const Call& call) {
    const auto lineOf = [&](const LotteryWin& win) {
        return Json{fmt::format("{} 抽中{}", call.store.account(win.player).nickname, win.prize)};
    };
    return success(
        {{"records", Json::array(call.store.lotteryWins.select("ORDER BY id DESC LIMIT ?", {pageSize}), lineOf)}});
}

Json listOwnWins(const Call& call) {
    // Pages count from 0, so page 2 skips 40 wins. A negative number gives the first page, and a
    // page past the last win gives an empty list.
    const std::int64_t skipped = std::clamp<std::int64_t>(call.request.number("page_no"), 0, lastPage) * pageSize;
    const auto wins = call.store.lotteryWins.select("WHERE player = ? ORDER BY id DESC LIMIT ? OFFSET ?",
                                                    {call.account.id, pageSize, skipped});
    const auto recordOf = [](const LotteryWin& win) {
        return Json::object(
            {{"id", win.id}, {"player_id", win.player}, {"name", win.prize}, {"create_time", win.wonAt}});
    };
    return success({{"records", Json::array(wins, recordOf)}});
}

}  // namespace server
