// The ways in which a player leaves `FishGameScene`.
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "Utils/bridge/BridgeUtils.h"
#include "common/CommonGlobal.h"
#include "lobby/FishLobbyScene.h"
#include "room/scene/FishGameScene.h"

namespace {

/// A window's own windows go with it.
void collectWindows(const Node& node, std::vector<Retained<CommonLayer>>& windows) {
    for (Node* child : node.children()) {
        if (auto* window = dynamic_cast<CommonLayer*>(child)) {
            windows.emplace_back(window);
        } else {
            collectWindows(*child, windows);
        }
    }
}

}  // namespace

void FishGameScene::backBottonClick() {
    showExitDialog(text("game_exit_msg"), BackKey::closes);
}

void FishGameScene::didEnterBackground() {
    // A question that the player could wave away would leave them at a table that no longer moves.
    if (!std::exchange(stopped_, true)) removeChildByTag(exitDialogTag);
    showExitDialog(text("room_disconnect_msg"), BackKey::isIgnored);
}

void FishGameScene::showExitDialog(const std::string& message, BackKey backKey) {
    // The server falls silent after a kick, which must not open a way to the lobby.
    if (childByTag(exitDialogTag) || childByTag(exitGameTag)) return;
    // A dialog beneath one that must be answered would show its close button at the corner, as if it were this one's.
    if (backKey == BackKey::isIgnored) closeWindows();
    auto* dialog = CommonDialog::create(message, {text("btn_title_confirm")}, this);
    dialog->setCloseBtnVisible(backKey == BackKey::closes);
    ui::openModal(dialog, {.tag = exitDialogTag, .backKey = backKey, .scene = this});
}

/// On the scene, the table and the HUD alike.
void FishGameScene::closeWindows() {
    std::vector<Retained<CommonLayer>> windows;
    collectWindows(*this, windows);
    for (CommonLayer* window : windows) window->close();
}

void FishGameScene::showExitGame(const std::string& message) {
    if (!childByTag(exitGameTag)) ui::showAlert(message, this, {.tag = exitGameTag, .scene = this});
}

void FishGameScene::clickedButtonAtIndex(CommonDialog* dialog, int index) {
    if (dialog->tag() == exitGameTag) BridgeUtils::getInstance()->exitToLogin();
    if (dialog->tag() == exitDialogTag && index == 0) returnToLobby();
}

void FishGameScene::returnToLobby() {
    leaveTable();
    Stage::get().replaceScene(FishLobbyScene::create());
}

void FishGameScene::leaveTable() {
    auto* global = CommonGlobal::getInstance();
    LoginProt& login = global->editLoginProt();
    for (const auto& [number, player] : seatMap_) {
        if (player.playerid() == login.player_id) login.coin.take(player.golden(), Recency::next());
    }
    global->setTimeoutCount(0);
    FishSocketUtil::getInstance()->exitroom();
}
