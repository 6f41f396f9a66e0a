/*
 * Shows the fish that have a picture in a table whose rows hold four tiles each. `init` loads the
 * list once, and the table then asks for the number of rows and for a row at a time. A fish is
 * found by its position in the list, as row times four plus column.
 */
#include "activity/help/FishGrid.h"

#include "Utils/Numbers.h"
#include "ui/Ui.h"

namespace {

constexpr int columns = 4;

std::vector<CFishModel> fishesWithPictures() {
    CFishModelConfig config;
    config.init();
    std::vector<CFishModel> fishes;
    for (const auto& [id, fish] : config.models()) {
        if (!fish.picture.empty()) fishes.push_back(fish);
    }
    return fishes;
}

}  // namespace

bool FishGrid::init() {
    // Loaded before the table is made, since the table's row count comes from this list.
    fishes_ = fishesWithPictures();
    setContentSize({layout_.tile.width * columns, layout_.height});
    add(TableView::create(this, {.size = contentSize(), .fillOrder = FillOrder::topDown}));
    return true;
}

int FishGrid::numberOfCells(TableView*) {
    // Rounds up so that a part-filled row counts: 8 fish give 11 / 4 = 2 rows, 9 give 12 / 4 = 3,
    // and none give 0.
    return (static_cast<int>(fishes_.size()) + columns - 1) / columns;
}

Size FishGrid::cellSize(TableView*, int) {
    return {width(), layout_.tile.height};
}

TableViewCell* FishGrid::tableCellAtIndex(TableView* table, int row) {
    auto* cell = table->reuseCell();
    // A reused cell still holds the fish of its former row, and the new ones would be drawn over
    // them.
    cell->removeAllChildren();
    // The second test ends the last row early: with 9 fish, row 2 draws index 8 and stops.
    for (int column = 0; column < columns && row * columns + column < std::ssize(fishes_); ++column) {
        // The half puts a fish in the middle of its tile: 70, 210, 350 and 490 for tiles 140 wide.
        addFish(cell, layout_.tile.width * (column + 0.5F), fishes_[row * columns + column]);
    }
    return cell;
}

void FishGrid::addFish(Node* row, float x, const CFishModel& fish) const {
    const std::string nameAndRate = fish.name + "X" + fish.rate;
    logLine("_ID_%s_name_%s", std::to_string(fish.reslId), nameAndRate);

    auto* frame = row->add(ui::panel("bg_13.png", {layout_.frameSide, layout_.frameSide}),
                           {.at = {x, layout_.tile.height}, .anchor = Anchor::top});
    // The glow grows with the frame: a side of 140 gives a scale of 0.8.
    frame->add(ui::turningGlow(), {.at = frame->centre(), .scale = layout_.frameSide / 175});
    frame->add(Sprite::create(formatted("fish_encyclopedia_fish_%d.png", fish.reslId)),
               {.at = frame->centre(), .scale = layout_.pictureScale});

    // A rate whose leading number is below 1 is left out of the caption.
    auto* caption = ui::bitmapLabel("fonts/lab_ziti_lanse.fnt", leadingInt(fish.rate) >= 1 ? nameAndRate : fish.name);
    // The frame hangs from the top of the tile, so this is the middle of the strip below it,
    // raised by 2: 27 for a tile of 190 and a frame of 140.
    row->add(caption, {.at = {x, (layout_.tile.height - layout_.frameSide) / 2 + 2}});
    caption->shrinkToFit(layout_.tile.width - 10);
}
