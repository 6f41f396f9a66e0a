// A one-line notice board whose text slides in from the right.
#pragma once

#include "common/Prelude.h"
#include "engine/widget/TableView.h"

class BoardLabel : public Layer, public TableViewDataSource {
public:
    static BoardLabel* create(Size size) { return make<BoardLabel>(size); }
    explicit BoardLabel(Size size) : boardSize_(size) {}
    bool init() override;

    /// Starts the slide again.
    void setText(std::string text);

    int numberOfCells(TableView*) override { return 1; }
    Size cellSize(TableView*, int) override { return {boardSize_.width - 20, boardSize_.height}; }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;

private:
    Size boardSize_;
    std::string text_;
    TableView* table_ = nullptr;
};
