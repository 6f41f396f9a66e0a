/*
 * Builds a framed rank board and fills it with generated rows, without asking the server. The
 * table is added before the rows are shown, since show reloads it.
 */
#include "activity/ranks/SampleRankBoards.h"

#include "engine/core/Format.h"
#include "ui/Ui.h"

SampleRankBoard::SampleRankBoard(int players, std::string nicknameFormat, std::string score)
    : RankBoard("ico_gold_yubi.png"),
      players_(players),
      nicknameFormat_(std::move(nicknameFormat)),
      score_(std::move(score)) {}

/// Framed like the rank window, without its tabs.
bool SampleRankBoard::init() {
    add(ui::bubblingBackdrop());
    auto* panel = add(ui::dialogPanel({560, 570}));
    ui::addTitle(panel, "paihangbang_biaoti.png", 15);
    addTable(panel->boundingBox().origin + Vec2{30, 20}, FillOrder::bottomUp);
    std::vector<RankRow::Entry> rows;
    rows.reserve(players_);
    for (int index = 0; index < players_; ++index) {
        // Nicknames count from 1 but avatars from 0: "Hero_player_nick_%d" starts with
        // Hero_player_nick_1 beside avatar 0. Each row has place 1.
        rows.push_back(
            {.avatar = index, .nickname = formatted(nicknameFormat_, index + 1), .value = score_, .place = 1});
    }
    show(std::move(rows));
    return true;
}
