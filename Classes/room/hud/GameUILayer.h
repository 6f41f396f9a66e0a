// The HUD of a table: the online reward, the daily task, the freeze skill, the match buttons and the room menu.
// The room scene owns it, above the play layer.
#pragma once

#include "ui/dialogs/CommonDialog.h"

class GameTaskLayer;
class LobbyOnlineRewardLayer;
class MatchToolsLayer;

class GameUILayer : public Layer, public CommonDialogDelegate {
public:
    static GameUILayer* create(std::int64_t freezeCost) { return make<GameUILayer>(freezeCost); }
    explicit GameUILayer(std::int64_t freezeCost) : freezeCost_(freezeCost) {}
    bool init() override;

    void ShowUIMode(int roomType);
    void SetNormalMode() { showMatchTools(false); }
    void SetVipMode() { showMatchTools(true); }
    void SetMatchMode() { showMatchTools(true); }

    GameTaskLayer* taskLayer() const { return taskLayer_; }
    /// Moves the widget on to the next reward.
    void updateOnlineReward();
    /// Only the look of a freeze; the room's systems stop the fish.
    void addFrozenEffect(float seconds, const std::string& playerName);
    /// Offers to share a picture of the table.
    void snapshot();

    void clickedButtonAtIndex(CommonDialog* dialog, int index) override;

private:
    void addRewardAndFreezeButtons();
    /// They take the place of all but the menu.
    void showMatchTools(bool shown);

    void sendFrozen();
    void askCallBack(bool asks);

    void addFrost(float seconds);
    void addFreezeCountdown(float seconds);
    void addFreezeBanner(float seconds, const std::string& playerName);

    std::int64_t freezeCost_;
    bool askBeforeFreeze_ = true;
    /// Null for a player who has no online-reward progress.
    LobbyOnlineRewardLayer* onlineLayer_ = nullptr;
    GameTaskLayer* taskLayer_ = nullptr;
    ZuGameButton* frozenButton_ = nullptr;
    MatchToolsLayer* matchToolsLayer_ = nullptr;
};
