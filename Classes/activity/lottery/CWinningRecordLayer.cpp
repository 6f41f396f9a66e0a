/*
 * Builds the dialog that lists the player's own lottery wins under two column headings. While it
 * is set up it copies the records out of CommonGlobal, and the table then asks it for a row by
 * index, which it fills from that copy. A WinRow keeps its two labels and only takes new texts
 * when the table hands it out again.
 */
#include "activity/lottery/CWinningRecordLayer.h"

#include "Utils/Formatting.h"
#include "common/CommonGlobal.h"

namespace {

constexpr Size rowSize{510, 85};
/// The middles of the two columns, from the left of a row.
constexpr float prizeColumn = 150, timeColumn = 385;

class WinRow : public TableViewCell {
public:
    WinRow() {
        const float y = rowSize.height / 2;
        add(ui::panel("youjian_kuang.png", rowSize), {.at = rowSize.centre()});
        add(Sprite::create("turntable/bg_gerenjiluhuawen.png"), {.at = {5, y}, .anchor = Anchor::left, .opacity = 50});
        prize_ = add(ui::label("", 23), {.at = {prizeColumn, y}});
        ui::fitToFrame(prize_, {250, 0});
        time_ = add(ui::label("", 18), {.at = {timeColumn, y}});
    }

    void fill(const PlayerRecordData& win) {
        prize_->setText(win.name);
        // The record's time is in milliseconds, while the formatter takes seconds.
        time_->setText(easy_datetimeStr(win.create_time / 1000));
    }

private:
    Label* prize_ = nullptr;
    Label* time_ = nullptr;
};

}  // namespace

void CWinningRecordLayer::initUI() {
    CUiBaseDialog::initUI();
    // A copy, so that a later change to the shared records cannot leave the table asking for a row
    // that is gone.
    wins_ = CommonGlobal::getInstance()->getPlayerWinningRecord()->records;

    const float left = (width() - rowSize.width) / 2;
    panel()->add(ui::label(text("winning_goods_name"), 20), {.at = {left + prizeColumn, 340}});
    panel()->add(ui::label(text("winning_time"), 20), {.at = {left + timeColumn, 340}});
    panel()->add(TableView::create(this, {.size = {rowSize.width, 295}, .fillOrder = FillOrder::topDown}),
                 {.at = {left, 25}});
}

Size CWinningRecordLayer::cellSize(TableView* /*table*/, int /*index*/) {
    return rowSize;
}

TableViewCell* CWinningRecordLayer::tableCellAtIndex(TableView* table, int index) {
    auto* row = table->reuseCell<WinRow>();
    row->fill(wins_[index]);
    return row;
}
