#include "activity/lottery/WinnersTicker.h"

namespace {

constexpr Size viewSize{225, 70};
constexpr std::size_t linesInView = 2, linesOnRoll = 2 * linesInView;
constexpr float lineHeight = viewSize.height / linesInView;
constexpr float secondsPerTurn = 3, secondsMoving = 1;

}  // namespace

WinnersTicker::WinnersTicker(std::vector<std::string> records)
    : ClipBox(viewSize), records_(std::move(records)), roll_(add(Node::create())) {
    float y = viewSize.height - lineHeight / 2;
    while (lines_.size() < std::min(records_.size(), linesOnRoll)) {
        lines_.push_back(roll_->add(ui::label("", 18, ui::yellow), {.at = {viewSize.width / 2, y}}));
        lines_.back()->shrinkToFit(viewSize.width);
        y -= lineHeight;
    }
    showRecords();
    if (records_.size() > linesOnRoll) schedule(&WinnersTicker::layerMove, secondsPerTurn);
}

void WinnersTicker::layerMove() {
    roll_->run(act::sequence(act::moveTo(secondsMoving, {0, viewSize.height}),
                             act::call(this, &WinnersTicker::resetRecordPos)));
}

void WinnersTicker::resetRecordPos() {
    first_ = (first_ + linesInView) % records_.size();
    roll_->setPosition({});
    showRecords();
}

void WinnersTicker::showRecords() {
    std::size_t record = first_;
    for (Label* line : lines_) line->setText(records_[record++ % records_.size()]);
}
