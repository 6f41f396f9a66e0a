/*
 * Shows the ordinary rooms with a high enough gold limit on a shelf, and sends a tap on one
 * through a RoomGate, which checks the player's gold before entry. Where exchanges are offered, a
 * button below the shelf clears other windows from the lobby and asks the scene for the gift
 * exchange.
 */
#include "lobby/rooms/CLobbyTicketLayer.h"

#include "common/CommonGlobal.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/rooms/RoomGate.h"
#include "lobby/rooms/RoomShelf.h"

namespace {

std::vector<Game> ticketRooms() {
    constexpr int leastLimit = 5000;
    // A copy, because the filter below would otherwise remove rooms from the shared table.
    std::vector<Game> rooms = CommonGlobal::getInstance()->getGameRoomInfo().games;
    std::erase_if(rooms, [](const Game& room) { return room.type != Game::ordinaryRoom || room.limit < leastLimit; });
    return rooms;
}

}  // namespace

bool CLobbyTicketLayer::init() {
    initUI();
    return true;
}

void CLobbyTicketLayer::initUI() {
    const bool offersGifts = CommonGlobal::getInstance()->getGameVersionInfo().offersExchanges();
    add(ui::bubblingBackdrop());
    // The extra 70 in height make room for the gift button under the shelf.
    auto* panel = add(ui::dialogPanel({800, offersGifts ? 535 : 465}));
    ui::addTitle(panel, "xuanfangjian_zi.png", 6);
    ui::addCloseButton(panel, {this, &CLobbyTicketLayer::obButtonExitClicked});
    addRooms(panel);
    if (offersGifts) {
        panel->add(ui::button("chushou.png", "wh_qianglipin.png", {this, &CLobbyTicketLayer::onButtonGiftClicked}),
                   {.at = {panel->width() / 2, 54}});
    }
}

void CLobbyTicketLayer::addRooms(Node* panel) {
    auto* gate = add(RoomGate::create(ui::z::alert + 1));
    // The gate calls this when the player wants the shop and it is already open underneath, so
    // closing this window is enough to uncover it.
    gate->onShopAlreadyOpen = [this] { close(); };

    auto* well = panel->add(ui::panel("zanwudingdan_di.png", {750, 360}),
                            {.at = {panel->width() / 2, panel->height() - 78}, .anchor = Anchor::top});
    auto* shelf =
        well->add(RoomShelf::create(ticketRooms(), RoomCard::Style::tickets, well->width()), {.at = well->centre()});
    shelf->onRoomChosen = [gate](const Game& room) { gate->EnterGameRoom(room); };
}

void CLobbyTicketLayer::onButtonGiftClicked() {
    auto* scene = ancestor<FishLobbyScene>();
    // Outside the lobby scene there is nobody to open the exchange, and the window stays as it is.
    if (!scene) return;

    // Whichever of these led here would otherwise hide the exchange, or lie under a second one: the shop, and the
    // lottery or the daily tasks whose shop it was.
    for (const ui::Modal& window : {lobby::shop, lobby::lottery, lobby::dailyTasks, lobby::giftExchange}) {
        scene->removeChildByTag(window.tag);
    }
    scene->requestGiftExchange();
    close();
}
