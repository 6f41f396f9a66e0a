/*
 * Compares the player's gold with a room's limit and either asks the server to check the room or
 * opens a dialog. The gate is the delegate of its own dialogs, so the answer comes back to it and
 * leads to the shop or to a better suited room.
 */
#include "lobby/rooms/RoomGate.h"

#include "common/CommonGlobal.h"
#include "lobby/LobbyTags.h"
#include "proxy/PriorEnterRoomSocketProxy.h"
#include "shop/mall/MallLayer.h"

namespace {

const LoginProt& player() {
    return CommonGlobal::getInstance()->getLoginProt();
}

}  // namespace

void RoomGate::EnterGameRoom(const Game& room) {
    const std::int64_t gold = player().coin;
    // A limit of 5000 lets in from 5001 gold, and one of -3000 lets in from 1 to 2999. No room
    // takes a player without gold.
    if (gold <= std::max(room.limit, 0)) {
        ask("msg_go_mall");
    } else if (room.limit <= 0 && gold >= -std::int64_t{room.limit}) {
        tooRichDialog_ = ask("coin_toobig");
    } else {
        EnterRoom(room.id);
    }
}

void RoomGate::EnterRoom(int roomId) {
    PriorEnterRoomSocketProxy::getInstance()->CheckRoom(roomId, player().player_id);
}

CommonDialog* RoomGate::ask(std::string_view messageKey) {
    return ui::openModal(CommonDialog::create(text(messageKey), {text("btn_title_confirm")}, this), {.z = dialogZ_});
}

void RoomGate::clickedButtonAtIndex(CommonDialog* dialog, int /*index*/) {
    // Both dialogs report here, and the remembered one is how they are told apart.
    if (dialog != tooRichDialog_) return goToShop();
    // The gold is read anew, as it may have changed while the dialog was open. If no room fits,
    // nothing happens.
    if (const Game* room = CommonGlobal::getInstance()->getGameRoomInfo().bestRoomFor(player().coin)) {
        EnterRoom(room->id);
    }
}

void RoomGate::goToShop() const {
    if (!Stage::get().runningScene()->childByTag(lobby::shop.tag)) {
        MallLayer::open();
    } else if (onShopAlreadyOpen) {
        onShopAlreadyOpen();
    }
}
