// The check of the player's gold before a room. It starts the entry, or says why not and offers the shop or a room
// that fits. A screen that leads to rooms adds one to itself, unseen.
#pragma once

#include "ui/dialogs/CommonDialog.h"

struct Game;

class RoomGate : public Node, public CommonDialogDelegate {
public:
    /// Its dialogs open on the running scene, at this z-order.
    static RoomGate* create(int dialogZ) { return make<RoomGate>(dialogZ); }
    explicit RoomGate(int dialogZ) : dialogZ_(dialogZ) {}

    void EnterGameRoom(const Game& room);
    /// Without any check.
    static void EnterRoom(int roomId);

    /// The player asked for the shop, which is already open somewhere below.
    std::function<void()> onShopAlreadyOpen;

private:
    CommonDialog* ask(std::string_view messageKey);
    void clickedButtonAtIndex(CommonDialog* dialog, int index) override;
    void goToShop() const;

    int dialogZ_;
    Weak<CommonDialog> tooRichDialog_;
};
