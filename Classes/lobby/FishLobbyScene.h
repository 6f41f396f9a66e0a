// The lobby: the room list between its two bars, and every window that opens over them. A button that needs the
// server only sends its request; the window opens when the reply comes (FishLobbySceneReplies.cpp).
#pragma once

#include "activity/CongratulationsLayer.h"
#include "lobby/LobbyTags.h"
#include "ui/dialogs/CommonDialog.h"

struct BaseHttpObject;
class LobbyBottomLayer;
class LobbyTopLayer;

class FishLobbyScene : public CommonScene, public CommonDialogDelegate, public CongratulationsLayerDelegate {
public:
    static FishLobbyScene* create() { return make<FishLobbyScene>(); }
    /// The lobby that was built last; null once it is gone, as it is while the player sits at a table.
    static FishLobbyScene* getLobbyPtr() { return g_Lobby; }

    bool init() override;
    void onEnter() override;

    /// On this lobby, even while it is still being built.
    template <class Window>
    Window* open(Window* window, ui::Modal how) {
        how.scene = this;
        return ui::openModal(window, how);
    }

    /// These two ask the server first, and open when it has answered.
    void requestGiftExchange();
    void requestLottery();

    void showActivity();
    void showExitDialog();
    void showRestitution();
    void exchangeGift();
    void ShowPackage();
    /// The bars and the room list.
    void setLobbyLayerVisible(bool visible);
    void backToLoginScene();

private:
    void addLobbyLayer();
    void updateAccountInfo();

    void backBottonClick() override { showExitDialog(); }
    void clickedButtonAtIndex(CommonDialog*, int) override { backToLoginScene(); }
    void confirmBtnClick(CongratulationsLayer* popup) override;

    // Web replies.

    void didGetHttpData(const BaseHttpObject& reply);
    void dispatch(const BaseHttpObject& reply);
    /// Shows the player the message of a reply that failed.
    bool refused(int ret, const std::string& message);
    bool refused(const BaseHttpObject& reply);
    CongratulationsLayer* congratulate(const std::string& message, const ui::Modal& how);
    /// Null unless that window is open.
    template <class Window>
    Window* opened(const ui::Modal& window) const {
        return childByTag<Window>(window.tag);
    }

    void onMailList(const BaseHttpObject& reply);
    void onMailClaimed(const BaseHttpObject& reply);
    void onMailDeleted(const BaseHttpObject& reply);

    void onBag(const BaseHttpObject& reply);
    void onGiftStock(const BaseHttpObject& reply);
    void onGiftExchanged(const BaseHttpObject& reply);
    void onCodeRedeemed(const BaseHttpObject& reply);

    void onLotteryData(const BaseHttpObject& reply);
    void onOwnWins(const BaseHttpObject& reply);
    void onDraw(const BaseHttpObject& reply);

    void onLoginReward(const BaseHttpObject& reply);
    void onOnlineReward(const BaseHttpObject& reply);
    void onMidnight();
    void onServerError(const BaseHttpObject& reply);

    static inline Weak<FishLobbyScene> g_Lobby;

    Layer* lobbyLayer_ = nullptr;
    LobbyTopLayer* topBar_ = nullptr;
    LobbyBottomLayer* bottomBar_ = nullptr;
};
