// The round that a table in a match room plays: whoever catches the most gold wins.
#include <fmt/format.h>

#include "base/Json.h"
#include "game/Table.h"
#include "store/Store.h"

namespace server {
namespace {

constexpr int unplaced = -1;

// In the markup of the client's rich text.
std::string paragraph(std::string_view heading, const std::string& text) {
    return fmt::format("<color=FFD54AFF>{}</color>\n{}", heading, text);
}

std::string prizeList(const Room& room) {
    std::vector<std::string> lines;
    for (const Reward& prize : room.matchPrizes)
        lines.push_back(fmt::format("第{}名：{}", lines.size() + 1, prize.text()));
    return fmt::to_string(fmt::join(lines, "\n"));
}

// The lower seat wins a tie.
bool isAhead(const Player* a, const Player* b) {
    return a->winnings != b->winnings ? a->winnings > b->winnings : a->seat < b->seat;
}

}  // namespace

int Table::placeOf(const Player& player) const {
    if (player.winnings == 0) return unplaced;
    const auto field = players();
    return 1 + static_cast<int>(std::count_if(field.begin(), field.end(),
                                              [&](const Player* other) { return isAhead(other, &player); }));
}

void Table::showMatchDescription(const Player& person) const {
    if (!isMatch()) return;
    const std::array paragraphs{
        paragraph("比赛时间", fmt::format("每轮{}秒，本轮还剩{}秒。", room_.matchSeconds,
                                          std::max<Millis>(matchEnd_ - now_, 0) / oneSecond)),
        paragraph("比赛规则", "同桌四人比拼，捕到的金币越多名次越高。中途离开不计名次。"),
        paragraph("比赛奖励", prizeList(room_)),
    };
    person.view->matchDescription(room_, fmt::to_string(fmt::join(paragraphs, "\n|\n")));
}

// The client highlights the first row, so that is the player's own, whatever their place.
void Table::showMatchRanks(const Player& person) const {
    if (!isMatch()) return;
    auto field = players();
    std::sort(field.begin(), field.end(), isAhead);
    std::stable_partition(field.begin(), field.end(), [&](const Player* player) { return player == &person; });

    const Json rows = Json::array(field, [this](const Player* player) {
        return Json::object({{"player_id", player->id},
                             {"nick_name", player->name},
                             {"pic_id", player->avatar},
                             {"coin", player->winnings},
                             {"rank", placeOf(*player)}});
    });
    person.view->matchRanks(room_, rows.text());
}

void Table::finishMatch() {
    matchOver_ = true;
    for (auto& player : seats_) {
        if (player && player->view) awardPrize(*player);
    }
}

// The VIP diploma sends the player to the mailbox; the other names a prize that has been paid.
void Table::awardPrize(Player& person) {
    const int place = placeOf(person);
    const bool won = place != unplaced && place <= std::ssize(room_.matchPrizes);
    const Reward prize = won ? room_.matchPrizes[place - 1] : Reward{};

    if (room_.type == Room::VipMatch) {
        if (won)
            store_.sendMail(person.id,
                            {room_.name + "奖励", fmt::format("恭喜您获得第{}名，请收下奖励：", place), prize});
        person.view->matchResult(room_, fmt::format("{},{}", room_.name, place));
    } else {
        refresh(person, store_.edit(person.id, [&](Account& account) { store_.grant(account, prize); }));
        person.view->matchResult(
            room_, fmt::format("{},{},{},{}", room_.id, room_.name, place, won ? prize.text() : "掌声一片"));
    }
}

}  // namespace server
