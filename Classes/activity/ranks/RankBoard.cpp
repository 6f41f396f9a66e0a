/*
 * Feeds a table from a vector of ranked players, and turns the server's lists into such vectors. A
 * subclass calls addTable from its init before anything calls show, because show reloads a table
 * that is null until then.
 */
#include "activity/ranks/RankBoard.h"

#include <algorithm>

#include "ui/Ui.h"

namespace {

constexpr float rowWidth = 500;
/// Part of a sixth row shows that the list goes on.
constexpr Size tableSize{530, 482};

}  // namespace

Size RankBoard::cellSize(TableView*, int) {
    return {rowWidth, RankRow::pitch};
}

TableViewCell* RankBoard::tableCellAtIndex(TableView* table, int index) {
    return table->reuseCell<RankRow>(rowWidth, valueIcon_)->fill(index, rows_[index]);
}

void RankBoard::addTable(Vec2 lowerLeft, FillOrder order) {
    table_ = add(TableView::create(this, {.size = tableSize, .fillOrder = order}), {.at = lowerLeft});
}

void RankBoard::show(std::vector<RankRow::Entry> rows) {
    rows_ = std::move(rows);
    table_->reloadData();
}

bool ServerRankBoard::init() {
    addTable(ui::windowCentre() - Vec2{175, 265}, FillOrder::topDown);
    return true;
}

void ServerRankBoard::reloadTable(const RankListObject& data) {
    // The search runs from the back, so the last list wins when several have this board's type.
    const auto list = std::ranges::find(data.content.rbegin(), data.content.rend(), type_, &Ranklist::type);
    if (list == data.content.rend()) return;

    std::vector<RankRow::Entry> rows;
    for (const RankInfos& player : list->rankInfos) {
        rows.push_back({.avatar = player.pic_id,
                        .nickname = player.nick_name,
                        .value = std::to_string(player.value),
                        .place = player.ranking});
    }
    // Replaces the old rows as a whole, so an empty list from the server empties the board.
    show(std::move(rows));
}
