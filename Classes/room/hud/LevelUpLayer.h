// The badge that pops up over the table when the player's level rises. It takes no touches, and removes itself.
#pragma once

#include "common/Prelude.h"

class LevelUpLayer : public Layer {
public:
    static LevelUpLayer* create(int level, std::int64_t rewardGold) { return make<LevelUpLayer>(level, rewardGold); }
    LevelUpLayer(int level, std::int64_t rewardGold) : level_(level), rewardGold_(rewardGold) {}
    bool init() override;

private:
    int level_;
    std::int64_t rewardGold_;
};
