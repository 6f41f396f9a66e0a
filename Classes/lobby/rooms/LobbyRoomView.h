// The band of fishing rooms across the middle of the lobby, which owns it. A tap on a room that the player qualifies
// for starts the entry.
#pragma once

#include "ui/Ui.h"

struct Game;
class RoomGate;

class LobbyRoomView : public Layer {
public:
    static LobbyRoomView* create() { return make<LobbyRoomView>(); }
    bool init() override;

private:
    void createTabView();
    void chooseRoom(const Game& room);

    RoomGate* gate_ = nullptr;
};
