#include "room/scene/GameLoadingScene.h"

#include <algorithm>

#include "common/CommonGlobal.h"
#include "lobby/FishLobbyScene.h"
#include "proxy/PriorEnterRoomSocketProxy.h"

bool GameLoadingScene::init() {
    add(ui::bubblingBackdrop());
    loadingLayer_ = add(PriorEnterRoomSocketProxy::getInstance()->createLoadingLayer(CMD_OPEN_ROOM_CHECKER));
    scheduleOnce(&GameLoadingScene::enterRoom, 1);
    scheduleUpdate();
    return true;
}

void GameLoadingScene::enterRoom() {
    // A late error from the old room has ended the wait already.
    if (!loadingLayer_ || !loadingLayer_->parent()) return;
    PriorEnterRoomSocketProxy::getInstance()->CheckRoom(roomId_, CommonGlobal::getInstance()->getLoginProt().player_id,
                                                        loadingLayer_);
}

/// An entry can end in many ways, one of them silent, but each leaves either a new scene or an empty one.
void GameLoadingScene::update(float) {
    if (!showsWaitOrPopup() && !Stage::get().nextScene()) Stage::get().replaceScene(FishLobbyScene::create());
}

bool GameLoadingScene::showsWaitOrPopup() const {
    return std::any_of(children().begin(), children().end(), [](const Retained<Node>& child) {
        return dynamic_cast<LoadingLayer*>(child.get()) || dynamic_cast<CommonLayer*>(child.get());
    });
}
