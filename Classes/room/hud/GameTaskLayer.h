// The panel of the running daily task: which fish, how many so far, and for what reward. The HUD owns it; the room
// scene shows, fills and hides it.
#pragma once

#include "common/Prelude.h"

class GameTaskLayer : public Layer {
public:
    static GameTaskLayer* create() { return make<GameTaskLayer>(); }
    bool init() override;

    void setTaskInfo(int fishPicture, int done, int target, std::int64_t gold, std::int64_t tickets);
    void showTask();
    void hideTask();

private:
    /// False from the moment that the panel starts to shrink, so that a next task can call it back.
    bool wanted_ = false;
    Sprite* taskPanel_ = nullptr;
    Sprite* fishIcon_ = nullptr;
    Label* progressLabel_ = nullptr;
    Label* rewardLabel_ = nullptr;
};
