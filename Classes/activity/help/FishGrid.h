// The catalogue of the fish, four to a row, each with its picture, name and rate. The encyclopaedia and the fish tank
// each own one.
#pragma once

#include "common/Prelude.h"
#include "engine/widget/TableView.h"
#include "room/models/Models.h"

class FishGrid : public Node, public TableViewDataSource {
public:
    struct Layout {
        float height = 0;
        /// The room for one fish.
        Size tile;
        float frameSide = 0;
        float pictureScale = 1;
    };

    static FishGrid* create(const Layout& layout) { return make<FishGrid>(layout); }
    explicit FishGrid(const Layout& layout) : layout_(layout) {}
    bool init() override;

    int numberOfCells(TableView*) override;
    Size cellSize(TableView*, int) override;
    TableViewCell* tableCellAtIndex(TableView* table, int row) override;

private:
    void addFish(Node* row, float x, const CFishModel& fish) const;

    Layout layout_;
    std::vector<CFishModel> fishes_;
};
