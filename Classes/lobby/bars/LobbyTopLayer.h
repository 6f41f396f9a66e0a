// The lobby's upper buttons: settings, mail, bag, help and exit on the right, VIP on the left. It also gives the lobby
// its online-reward widget. The lobby owns it.
#pragma once

#include "ui/Ui.h"

class FishLobbyScene;
class LobbyOnlineRewardLayer;

class LobbyTopLayer : public Layer {
public:
    static LobbyTopLayer* create(FishLobbyScene* lobby) { return make<LobbyTopLayer>(lobby); }
    explicit LobbyTopLayer(FishLobbyScene* lobby) : lobby_(lobby) {}
    bool init() override;

    /// Does nothing for a player who has no such widget.
    void updateOnlineReward();
    void backToLoginScene();

private:
    void setting_callback();
    void postMail_callback();
    void package_callback();
    void help_callback();
    void backToLogin_callback();
    /// The VIP button.
    void gamemarket_callback();

    FishLobbyScene* lobby_;
    LobbyOnlineRewardLayer* onlineReward_ = nullptr;
};
