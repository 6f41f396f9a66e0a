// A row of room cards that scrolls sideways when they do not fit. Anchored at its centre.
#pragma once

#include "engine/widget/TableView.h"
#include "http/records/Configuration.h"
#include "lobby/rooms/RoomCard.h"

// Acts as both data source and delegate of the table it contains, so screens that use it deal in
// rooms and not in cells.
class RoomShelf : public Node, public TableViewDataSource, public TableViewDelegate {
public:
    static RoomShelf* create(std::vector<Game> rooms, RoomCard::Style style, float maxWidth) {
        return make<RoomShelf>(std::move(rooms), style, maxWidth);
    }
    RoomShelf(std::vector<Game> rooms, RoomCard::Style style, float maxWidth);
    bool init() override;

    // May be left empty, and taps then do nothing. The room passed is a reference into rooms_, so
    // copy it if it must outlive the shelf.
    std::function<void(const Game&)> onRoomChosen;

private:
    int numberOfCells(TableView*) override { return static_cast<int>(rooms_.size()); }
    Size cellSize(TableView*, int) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    void tableCellTouched(TableView*, TableViewCell* cell) override;

    // The shelf's own list, unchanged after creation, so that a cell's index keeps pointing to the
    // same room.
    std::vector<Game> rooms_;
    RoomCard::Style style_;
};
