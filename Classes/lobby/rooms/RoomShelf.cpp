/*
 * Shows rooms as a horizontal table in which each cell holds one card. The table asks for cells by
 * index as it needs them, and a touched cell's index leads back to its room.
 */
#include "lobby/rooms/RoomShelf.h"

namespace {

/// Leaves a card room to swell under the finger.
constexpr Size slot{240, 350};

class RoomCell : public TableViewCell {
public:
    explicit RoomCell(RoomCard::Style style) : card_(add(RoomCard::create(style), {.at = slot.centre()})) {}
    void fill(const Game& room) { card_->fill(room); }

private:
    RoomCard* card_;
};

}  // namespace

RoomShelf::RoomShelf(std::vector<Game> rooms, RoomCard::Style style, float maxWidth)
    : rooms_(std::move(rooms)), style_(style) {
    // Three rooms make the shelf 720 wide unless maxWidth is less, in which case it scrolls. The
    // size has to be set before init, which gives it to the table.
    Node::setContentSize({std::min(maxWidth, slot.width * static_cast<float>(rooms_.size())), slot.height});
    Node::setAnchorPoint(Anchor::centre);
}

bool RoomShelf::init() {
    add(TableView::create(this, {.size = contentSize(), .direction = ScrollDirection::horizontal}));
    return true;
}

Size RoomShelf::cellSize(TableView*, int) {
    return slot;
}

TableViewCell* RoomShelf::tableCellAtIndex(TableView* table, int index) {
    // The cell may have shown another room before, so it is filled every time.
    auto* cell = table->reuseCell<RoomCell>(style_);
    cell->fill(rooms_.at(index));
    return cell;
}

void RoomShelf::tableCellTouched(TableView*, TableViewCell* cell) {
    if (onRoomChosen) onRoomChosen(rooms_.at(cell->index()));
}
