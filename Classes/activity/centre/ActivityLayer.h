// The activity centre: a row of large cards for the login reward, the new player's gift, the daily tasks and the
// lottery. The lobby owns it.
#pragma once

#include "shop/ShelfPage.h"

struct BaseHttpObject;
class LoginReward;

class ActivityLayer : public ShelfPage {
public:
    static ActivityLayer* create() { return make<ActivityLayer>(); }
    ActivityLayer();
    bool init() override;

    /// The calendar that the first card opened, if it is still there.
    void closeLoginReward();

    int numberOfCells(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;

private:
    void addLoginRewardContent(Button* card);
    void addNewPlayerGiftContent(Button* card);
    void addTaskListContent(Button* card);
    /// The lottery ("turntable").
    void addTrunTableContent(Button* card);

    void Receive_CallBack();
    void BtnMoney_CallBack();
    void DailyTasks_CallBack();
    void TurnTable_CallBack();
    void didGetHttpData(const BaseHttpObject& reply);

    TableView* cards_ = nullptr;
    Weak<LoginReward> loginReward_;
};
