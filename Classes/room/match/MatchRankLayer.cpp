/*
 * Shows the standings from rankList_, which the table reads through the data source methods. The
 * refresh button only sends the question again; new rows come in through RefreshData().
 */
#include "room/match/MatchRankLayer.h"

#include "room/match/MatchToolsLayer.h"
#include "ui/Ui.h"
#include "ui/widgets/RankRow.h"

namespace {

constexpr float rowWidth = 550;

}  // namespace

bool MatchRankLayer::init() {
    add(ui::dimmer(120));
    auto* panel = add(ui::dialogPanel({600, 520}));
    ui::addCloseButton(panel, {this, &MatchRankLayer::Close_CallBack}, 0);
    ui::addTitle(panel, "jingjipaihangbang_biaoti.png", 15);
    tableView_ = panel->add(TableView::create(this, {.size = {rowWidth, 360}, .fillOrder = FillOrder::topDown}),
                            {.at = {25, 95}});
    panel->add(ui::button("btn_lingqu_lv.png", "btn_shuaxin.png", Refresh_CallBack), {.at = {300, 56}});
    return true;
}

void MatchRankLayer::Refresh_CallBack() {
    MatchToolsLayer::showRank();
}

void MatchRankLayer::RefreshData(std::vector<MatchRank> rows) {
    // The list must be replaced before the reload, which takes both the count and the rows from
    // it.
    rankList_ = std::move(rows);
    tableView_->reloadData();
}

Size MatchRankLayer::cellSize(TableView*, int) {
    return {rowWidth, RankRow::pitch};
}

TableViewCell* MatchRankLayer::tableCellAtIndex(TableView* table, int index) {
    const MatchRank& row = rankList_[index];
    // A reused row may still show another player, so it is filled anew each time. The index is the
    // row's position in the list; the place shown is the rank in the record.
    return table->reuseCell<RankRow>(rowWidth, "ico_gold_yubi.png")
        ->fill(index,
               {.avatar = row.pic_id, .nickname = row.nick_name, .value = std::to_string(row.coin), .place = row.rank});
}
