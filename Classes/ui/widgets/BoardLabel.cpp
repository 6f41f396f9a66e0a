/*
 * Shows one line of text as the single cell of a horizontal table that takes no touches. Setting
 * the text stores it and reloads the table, which asks for its cell again, and the cell then
 * starts the slide.
 */
#include "ui/widgets/BoardLabel.h"

#include <cmath>

#include "ui/Ui.h"

namespace {

/// The text slides by, so it may be as long as it likes.
constexpr float anyLength = 0;

class BoardCell : public TableViewCell {
public:
    explicit BoardCell(Size size) : size_(size) {
        add(NineSlice::create("x_dikuang.png", size), {.at = size.centre()});
        label_ = add(Label::create("", {.size = 25}), {.anchor = Anchor::left});
        ui::fitToFrame(label_, {anyLength, 0});
    }

    void slideIn(const std::string& text) {
        label_->setText(text);
        // The label is anchored at its left edge, so it starts just past the cell's right edge and
        // ends at the left one.
        label_->setPosition(size_.at(Anchor::right));
        // A slide that is still running would otherwise add its movement to the new one.
        label_->stopAllActions();
        label_->run(act::moveBy(5, {-std::trunc(size_.width), 0}));
    }

private:
    Size size_;
    Label* label_;
};

}  // namespace

bool BoardLabel::init() {
    table_ = add(TableView::create(this, {boardSize_, ScrollDirection::horizontal, FillOrder::topDown}));
    table_->setTouchEnabled(false);
    return true;
}

void BoardLabel::setText(std::string text) {
    text_ = std::move(text);
    table_->reloadData();
}

TableViewCell* BoardLabel::tableCellAtIndex(TableView* table, int index) {
    auto* cell = table->reuseCell<BoardCell>(cellSize(table, index));
    cell->slideIn(text_);
    return cell;
}
