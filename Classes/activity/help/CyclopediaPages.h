// The two pages of the encyclopaedia, which owns them: the fish, and the levels with what they take and pay.
#pragma once

#include "activity/help/FishGrid.h"

struct ExpModel;

class FishCyclopediaLayer : public FishGrid {
public:
    static FishCyclopediaLayer* create() { return make<FishCyclopediaLayer>(); }
    FishCyclopediaLayer() : FishGrid({.height = 445, .tile = {140, 140}, .frameSide = 100, .pictureScale = 0.8F}) {}
};

class LevelCyclopediaLayer : public Node {
public:
    static LevelCyclopediaLayer* create() { return make<LevelCyclopediaLayer>(); }
    bool init() override;

private:
    // The sheet is written downwards from its origin. These return where the next part starts.
    float addIntroduction(float top);
    float addColumnHeads(float top);
    float addLevel(float top, const ExpModel& level);

    Node* sheet_ = nullptr;
};
