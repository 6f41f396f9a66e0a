// The small button that counts down to the next reward for staying online, in the lobby and at the table.
// It stops the count of online time while a reward waits to be claimed.
#pragma once

#include "lobby/online/OnlineTier.h"
#include "ui/Ui.h"

class LobbyOnlineRewardLayer : public Layer {
public:
    /// Null for a player who has no online-reward progress.
    static LobbyOnlineRewardLayer* create() { return make<LobbyOnlineRewardLayer>(); }
    bool init() override;

    /// Moves on to the reward that is next now, and lets the online time run for it.
    void updateLayer();
    ZuGameButton* getReceiveBtn() const { return button_; }
    /// Where the middle of the button's lower edge is put.
    static Vec2 buttonFoot() { return {50, windowSize().height * 0.67F + 107}; }

private:
    void addAmount();
    void showTier();
    void showTimeLeft(std::int64_t seconds);
    /// Once a second.
    void update(float dt) override;
    void receive_callback();

    std::optional<OnlineTier> tier_;
    bool stoppedTheClock_ = false;
    ZuGameButton* button_ = nullptr;
    Sprite* icon_ = nullptr;
    Label* amount_ = nullptr;
    Label* tomorrow_ = nullptr;
    /// The countdown, and after it the call to claim.
    Label* status_ = nullptr;
    /// Looked up once, as the countdown shows it at every frame once the reward is due.
    const std::string callToClaim_ = text("dianjilingqu");
};
