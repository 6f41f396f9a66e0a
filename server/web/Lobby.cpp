// What the lobby shows of the player and of everybody else, and what the player has to say.
#include <algorithm>

#include "base/Text.h"
#include "web/Operations.h"

namespace server {
namespace {

constexpr int noticeRepeatSeconds = 600;
// This limits both the query for accounts and the finished list. Twenty accounts are enough,
// because the regulars can only push accounts further down: one that is not among the first twenty
// accounts cannot be among the first twenty of all.
constexpr int rankedPlaces = 20;
// Stands in the player's own row until they turn up among the leaders. Real places count from 1,
// so the two cannot be confused.
constexpr int unranked = -1;
constexpr std::size_t longestFeedback = 250;  // characters, as many as the feedback box takes
constexpr std::ptrdiff_t feedbackPerDay = 5;

// The values are the client's: it asks for a board by this number in the path, and gets it back as
// "type".
enum Board { Wealth = 1, Levels = 2 };

// The common form of an account and a regular, so that both can be sorted in one list. The value
// is gold or a level, depending on the board.
struct Standing {
    PlayerId player;
    std::string nickname;
    int avatar;
    std::int64_t value;
};

// The end time is counted from the moment of asking, so it moves on with each call and a notice
// does not run out while it is still listed.
Json noticeOf(const Notice& notice, Millis now) {
    const auto piece = [](const std::string& text, const char* colour) {
        return Json::object({{"text", text}, {"color", colour}});
    };
    return Json::object({{"id", notice.id},
                         {"end_time", now + oneDay},
                         {"step", noticeRepeatSeconds},
                         {"content", Json::array({piece(notice.headline, "#ffff00"), piece(notice.text, "#ffffff")})}});
}

Standing standingOf(const Account& account, Board board) {
    return {account.id, account.nickname, account.avatar, board == Wealth ? account.gold : account.level};
}

// Puts the best accounts and all regulars into one list, sorts it by value and cuts it to the
// ranked places.
std::vector<Standing> leaders(const Store& store, Board board) {
    std::vector<Standing> standings;
    const char* best = board == Wealth ? "ORDER BY gold DESC, id LIMIT ?" : "ORDER BY level DESC, exp DESC, id LIMIT ?";
    for (const Account& account : store.accounts.select(best, {rankedPlaces}))
        standings.push_back(standingOf(account, board));
    for (const Regular& regular : catalog().regulars) {
        standings.push_back(
            {regular.id, regular.name, regular.avatar(), board == Wealth ? regular.gold : regular.level});
    }
    // The sort must be stable, because a standing does not carry exp or the order of the query.
    // Two accounts at level 9 with exp 500 and 300 stay in that order, and a regular at level 9
    // comes after both, having been added later.
    std::stable_sort(standings.begin(), standings.end(),
                     [](const auto& a, const auto& b) { return a.value > b.value; });
    if (standings.size() > rankedPlaces) standings.resize(rankedPlaces);
    return standings;
}

Json rowOf(const Standing& standing, int place) {
    return Json::object({{"player_id", standing.player},
                         {"nick_name", standing.nickname},
                         {"pic_id", standing.avatar},
                         {"value", standing.value},
                         {"ranking", place}});
}

}  // namespace

Json syncAccount(const Call& call) {
    const Account& account = call.account;
    return success({{"coin", account.gold},
                    {"ticket", account.tickets},
                    {"level", account.level},
                    {"vip_level", account.vipLevel}});
}

// Besides the catalog's notices, this makes one for each mail with a reward to claim. Those are
// built anew for each call and stored nowhere.
Json listNotices(const Call& call) {
    const Millis now = call.store.now();
    std::vector<Notice> personal;
    for (const Mail& mail : call.store.mailboxOf(call.account.id)) {
        // With a last_time of 5000, a mail sent at 5000 is passed over and one sent at 5001 is
        // announced.
        if (mail.reward.empty() || mail.claimed || mail.sentAt <= call.request.number("last_time")) continue;
        personal.push_back({static_cast<int>(mail.id), "【新邮件】", mail.title + "已送到您的邮箱，记得领取！"});
    }
    const auto convert = [now](const Notice& notice) { return noticeOf(notice, now); };
    return success({{"sys_time", now},
                    {"msgs", Json::object({{"sys_msgs", Json::array(catalog().notices, convert)},
                                           {"player_msgs", Json::array(personal, convert)}})}});
}

// The client highlights the first row, so that is the player's own, whatever their place.
Json listRanks(const Call& call) {
    // Any number but 2 gives the wealth board, so an unknown one is not refused.
    const Board board = call.request.pathNumber() == Levels ? Levels : Wealth;
    // Adding this row first means that the reply has a row even for a player who is not among the
    // leaders.
    std::vector<Json> rows{rowOf(standingOf(call.account, board), unranked)};
    int place = 0;
    for (const Standing& standing : leaders(call.store, board)) {
        const Json row = rowOf(standing, ++place);
        // The player's row replaces the first one instead of being added, so they appear once. The
        // place counts on all the same: for a player in third place the rows read 3, 1, 2, 4.
        if (standing.player == call.account.id) {
            rows.front() = row;
        } else {
            rows.push_back(row);
        }
    }
    const Json list = Json::object({{"type", static_cast<int>(board)}, {"rankInfos", Json::array(rows)}});
    return success({{"content", Json::array({list})}});
}

Json takeFeedback(const Call& call) {
    const std::string content = call.request.text("content");
    if (content.empty()) throw Refusal{"请写下您的意见。"};
    // The limit is in characters, not bytes, since a Chinese character takes three bytes in UTF-8.
    // Text that yields no code points at all gets the same refusal as text that is too long.
    const auto characters = codePoints(content);
    if (!characters || characters->size() > longestFeedback) {
        throw Refusal{"您的意见太长了，请分几次写。", Refusal::ServerError};
    }
    // This goes by the calendar day, not by the last 24 hours: whoever wrote five times before
    // midnight may write again just after it.
    const auto today = [&](const Feedback& sent) { return localDay(sent.sentAt) == call.store.today(); };
    // With four sent today the fifth is still taken; with five the next is refused. Nothing has
    // been stored when any of these checks throws.
    if (std::ranges::count_if(call.store.feedback.of(call.account.id), today) >= feedbackPerDay) {
        throw Refusal{"今天的意见够多了，请明天再写。", Refusal::ServerError};
    }
    call.store.feedback.insert({.player = call.account.id,
                                .topic = static_cast<int>(call.request.number("type")),
                                .content = content,
                                .sentAt = call.store.now()});
    return success({{"msg", "感谢您的反馈，我们已经收到！"}});
}

}  // namespace server
