// The lobby's lower bar: who the player is, their gold and tickets, and the buttons of the shop, the activities and,
// where the server offers them, the gift exchange, the lottery and the ranks. The lobby owns it.
#pragma once

#include "ui/Ui.h"

class CounterBox;
class FishLobbyScene;

class LobbyBottomLayer : public Layer {
public:
    static LobbyBottomLayer* create(FishLobbyScene* lobby) { return make<LobbyBottomLayer>(lobby); }
    explicit LobbyBottomLayer(FishLobbyScene* lobby) : lobby_(lobby) {}
    bool init() override;

    /// Shows the gold, tickets, level and VIP level of the login record.
    void updateGoldData();

private:
    void addPlayer(Node* bar);
    void addCounters(Node* bar);
    void addButtons(Node* bar);

    void MallBtn_CallBack();
    /// The ticket counter.
    void onButtonTickerClicked();
    void Activity_CallBack();
    void GiftExchange_CallBack();
    /// The lottery.
    void onButtonWinningClicked();
    void onButtonRankClicked();

    FishLobbyScene* lobby_;
    CounterBox* gold_ = nullptr;
    CounterBox* tickets_ = nullptr;
    Label* level_ = nullptr;
    Sprite* vipBadge_ = nullptr;
    Label* vipLevel_ = nullptr;
};
