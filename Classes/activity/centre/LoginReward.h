// The seven-day calendar of login rewards: a tile for each day, and an invitation to the players' chat group.
// The lobby owns it, and itself tells the player how a claim went.
#pragma once

#include "ui/Ui.h"

struct BaseHttpObject;
class DayTile;

class LoginReward : public CommonLayer {
public:
    /// Null when the server has sent no calendar.
    static LoginReward* create() { return make<LoginReward>(); }
    bool init() override;

private:
    void addDays(Node* panel);
    void addInvitation(Node* panel);

    void RecvBtn_CallBack(DayTile* tile);
    void onButtonJoinUsClicked();
    void Close_CallBack() { close(); }
    void didGetHttpData(const BaseHttpObject& reply);

    /// The day whose claim is on its way, or null.
    DayTile* claiming_ = nullptr;
};
