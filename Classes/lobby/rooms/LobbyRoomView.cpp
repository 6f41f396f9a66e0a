/*
 * Puts a shelf with all the rooms in the lobby and decides what a tap on one does. Ordinary rooms
 * go through the gate's gold check, while VIP rooms are judged by the player's VIP level alone.
 */
#include "lobby/rooms/LobbyRoomView.h"

#include "activity/VipNotices.h"
#include "common/CommonGlobal.h"
#include "lobby/rooms/RoomGate.h"
#include "lobby/rooms/RoomShelf.h"

bool LobbyRoomView::init() {
    gate_ = add(RoomGate::create(ui::z::menu + 1));
    ui::addPageMarks(this);
    createTabView();
    return true;
}

void LobbyRoomView::createTabView() {
    const std::vector<Game>& rooms = CommonGlobal::getInstance()->getGameRoomInfo().games;
    // At this scale the shelf ends inside a card in every shape of window, which shows that there are more.
    constexpr float scale = 0.9F;
    // The limit is in the shelf's own units, before scaling. A view 1144 wide leaves 960 on
    // screen, which is 960 / 0.9, or about 1067, for the shelf.
    auto* shelf = add(RoomShelf::create(rooms, RoomCard::Style::lobby, (width() - 184) / scale),
                      {.at = centre(), .scale = scale});
    shelf->onRoomChosen = [this](const Game& room) { chooseRoom(room); };
}

void LobbyRoomView::chooseRoom(const Game& room) {
    if (room.type != Game::vipRoom) return gate_->EnterGameRoom(room);
    // Reaching the room's level exactly is enough, and gold plays no part here.
    if (CommonGlobal::getInstance()->getLoginProt().vip_level >= room.viplevel) return RoomGate::EnterRoom(room.id);
    ancestor<Scene>()->add(VipNoRechargeTipLayer::create("wenxintishi_biaoti.png", "wenxintishi_vip_tishiqun.png"),
                           {.z = ui::z::dialog});
}
