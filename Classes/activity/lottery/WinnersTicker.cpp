/*
 * Shows the winners' records two lines at a time inside a clipped view. The constructor lays up to
 * four lines on a roll; if there are more records, a timer slides the roll up by one view height,
 * and resetRecordPos then moves first_ on, puts the roll back and refills the same lines. The jump
 * back does not show, because the upper lines now hold what the lower ones had just brought into
 * view.
 */
#include "activity/lottery/WinnersTicker.h"

#include "engine/core/Utf8.h"

namespace {

constexpr Size viewSize{225, 70};
constexpr std::size_t linesInView = 2, linesOnRoll = 2 * linesInView;
constexpr float lineHeight = viewSize.height / linesInView;
constexpr float secondsPerTurn = 3, secondsMoving = 1;
constexpr float textSize = 18, gap = 6;

/// The first character and the ellipsis, which a prize too long to be read whole leaves to its winner. It is measured,
/// since an emoji is wider than a letter.
float shortestWidth(std::string_view winner) {
    const std::u32string points = utf8::decode(winner);
    const std::u32string_view first = std::u32string_view{points}.substr(0, utf8::nextCluster(points, 0));
    return ui::label(utf8::encode(first) + "…", textSize)->width();
}

}  // namespace

WinnersTicker::WinnersTicker(std::vector<std::string> records)
    : ClipBox(viewSize), records_(std::move(records)), roll_(add(Node::create())) {
    float y = viewSize.height - lineHeight / 2;
    while (lines_.size() < std::min(records_.size(), linesOnRoll)) {
        Node* row = roll_->add(Node::create(), {.at = {viewSize.width / 2, y}});
        lines_.push_back({row, row->add(ui::label("", textSize, ui::yellow), {.anchor = Anchor::right}),
                          row->add(ui::label("", textSize, ui::yellow), {.anchor = Anchor::left})});
        y -= lineHeight;
    }
    showRecords();
    // Past this check there are at least five records, so the modulo in resetRecordPos never
    // divides by zero.
    if (records_.size() > linesOnRoll) schedule(&WinnersTicker::layerMove, secondsPerTurn);
}

void WinnersTicker::layerMove() {
    roll_->run(act::sequence(act::moveTo(secondsMoving, {0, viewSize.height}),
                             act::call(this, &WinnersTicker::resetRecordPos)));
}

void WinnersTicker::resetRecordPos() {
    // With five records the top line runs through 0, 2, 4, 1, 3 and back to 0.
    first_ = (first_ + linesInView) % records_.size();
    roll_->setPosition({});
    showRecords();
}

void WinnersTicker::showRecords() {
    std::size_t record = first_;
    for (const Line& line : lines_) show(line, records_[record++ % records_.size()]);
}

void WinnersTicker::show(const Line& line, std::string_view record) {
    // The last space divides the record, so a nickname may itself contain spaces. Without a space
    // the whole record counts as the prize.
    const auto space = record.rfind(' ');
    const bool named = space != std::string_view::npos;
    const std::string_view winner = named ? record.substr(0, space) : "";
    line.prize->setText(std::string{named ? record.substr(space + 1) : record});
    ui::fitToFrame(line.prize, {named ? viewSize.width - gap - shortestWidth(winner) : viewSize.width, 0});
    line.winner->setText(std::string{winner});
    ui::fitToFrame(line.winner, {viewSize.width - line.prize->width() - gap, 0});
    // The pair is centred, with the gap between them.
    const float winnerWidth = named ? line.winner->width() + gap : 0;
    // With a winner 100 wide and a prize 60 wide, left is -83: the winner ends at 17 and the prize
    // begins at 23.
    const float left = -(winnerWidth + line.prize->width()) / 2;
    line.winner->setPosition({left + line.winner->width(), 0});
    line.prize->setPosition({left + winnerWidth, 0});
}
