/*
 * Fills a dialog with a fish grid, set 15 below the centre.
 */
#include "activity/help/CFishTankLayer.h"

#include <algorithm>

#include "activity/help/FishGrid.h"

float CFishTankLayer::getTheBestStretchingRatio(Size box, Size picture) {
    constexpr float margin = 10;
    // The margin is for both sides together: a 260 x 130 picture in a 140 x 140 box gives min(0.5,
    // 1, 1) = 0.5.
    return std::min({(box.width - margin) / picture.width, (box.height - margin) / picture.height, 1.F});
}

void CFishTankLayer::initUI() {
    CUiBaseDialog::initUI();
    panel()->add(FishGrid::create({.height = 410, .tile = {180, 190}, .frameSide = 140}),
                 {.at = centre() - Vec2{0, 15}, .anchor = Anchor::centre});
}
