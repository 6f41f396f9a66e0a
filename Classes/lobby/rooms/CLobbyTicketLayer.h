// The choice of the rooms in which tickets can be won, with the way to the gift exchange, where they are spent.
// The ticket counters open it in the lobby, never at a table.
#pragma once

#include "ui/Ui.h"

class CLobbyTicketLayer : public CommonLayer {
public:
    static CLobbyTicketLayer* create() { return make<CLobbyTicketLayer>(); }
    bool init() override;

private:
    void initUI();
    void addRooms(Node* panel);
    void onButtonGiftClicked();
    void obButtonExitClicked() { close(); }
};
