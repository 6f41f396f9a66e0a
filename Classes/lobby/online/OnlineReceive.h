// The window with the day's rewards for staying online, where the one that is due is claimed. Its scene owns it.
#pragma once

#include "lobby/online/OnlineTier.h"
#include "ui/Ui.h"

class LobbyOnlineRewardLayer;

class OnlineReceive : public CommonLayer {
public:
    static OnlineReceive* create(LobbyOnlineRewardLayer* owner) { return make<OnlineReceive>(owner); }
    explicit OnlineReceive(LobbyOnlineRewardLayer* owner);
    bool init() override;

private:
    class RewardBox;

    void addBoxes(Node* panel);
    void update(float dt) override;
    void RecvBtn_CallBack();
    void Close_CallBack();
    void didGetHttpData(const BaseHttpObject& reply);

    Weak<LobbyOnlineRewardLayer> owner_;
    /// As it was when the window opened.
    std::optional<OnlineTier> tier_ = OnlineTier::current();
    RewardBox* tierBox_ = nullptr;
};
