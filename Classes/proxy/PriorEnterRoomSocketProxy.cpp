/*
 * Runs a room entry as two waits in sequence. The answer to the room check arrives in
 * completeLoading, which leads either to the seat request behind a second wait or to a popup with
 * the refusal; the answer to the seat request builds the table scene. Both steps share wait_,
 * because an answer counts only when it comes through the wait stored there. The room id travels
 * from the check to its answer as the user value of the wait.
 */
#include "proxy/PriorEnterRoomSocketProxy.h"

#include "Utils/SocketUtil/FishSocketUtil.h"
#include "common/CommonGlobal.h"
#include "proxy/PopupLayerFactories.h"
#include "room/scene/FishGameScene.h"

using namespace org::gameserver::prot;

PriorEnterRoomSocketProxy* PriorEnterRoomSocketProxy::getInstance() {
    static PriorEnterRoomSocketProxy instance;
    return &instance;
}

LoadingLayer* PriorEnterRoomSocketProxy::createLoadingLayer(SOCKET_CMD_TYPE awaited) {
    auto* wait = LoadingLayer::create(awaited);
    wait->setDelegate(this);
    return wait;
}

LoadingLayer* PriorEnterRoomSocketProxy::showWait(SOCKET_CMD_TYPE awaited) {
    return Stage::get().runningScene()->add(createLoadingLayer(awaited), {.z = ui::z::dialog});
}

void PriorEnterRoomSocketProxy::CheckRoom(int roomId, long userId) {
    CheckRoom(roomId, userId, showWait(CMD_OPEN_ROOM_CHECKER));
}

void PriorEnterRoomSocketProxy::CheckRoom(int roomId, long userId, LoadingLayer* wait) {
    if (!wait) return logLine("assertion failed: Classes/proxy/PriorEnterRoomSocketProxy, CheckRoom, line 117");

    // The same wait may be passed in twice, and closing it then would shut the one that is about
    // to be used.
    if (wait_ && wait_ != wait) wait_->close();
    wait_ = wait;
    wait->setUserValue(roomId);
    FishSocketUtil::getInstance()->checkroom(roomId, userId);
}

void PriorEnterRoomSocketProxy::completeLoading(LoadingLayer* wait, const EventObject& event) {
    // Drops an answer that comes through a wait which a newer entry has replaced, so an abandoned
    // check cannot go on to ask for a seat.
    if (wait != wait_) return;
    // The cast throws unless the value is an int, which CheckRoom stores before it sends the
    // request.
    if (event.cmd == CMD_OPEN_ROOM_CHECKER) roomChecked(std::any_cast<int>(wait->userValue()), event);
    if (event.cmd == CMD_ENTER_TABLE) showTable(event);
}

void PriorEnterRoomSocketProxy::roomChecked(int roomId, const EventObject& answer) {
    constexpr int open = 0;
    const auto* check = answer.as<OpenRoomChecker>();
    if (check->type() == open) return EnterRoom(roomId, CommonGlobal::getInstance()->getLoginProt().player_id);

    if (auto* refusal = ui::openModal(RoomCheckerPopupLayerFactory{}.createPopupLayer(check))) {
        refusal->setUserValue(roomId);
    }
}

void PriorEnterRoomSocketProxy::EnterRoom(int roomId, long userId) {
    // From here on completeLoading accepts only the wait for the seat, no longer that of the
    // check.
    wait_ = showWait(CMD_ENTER_TABLE);
    const auto [width, height] = windowSize();
    FishSocketUtil::getInstance()->room(roomId, userId, static_cast<int>(width), static_cast<int>(height));
}

void PriorEnterRoomSocketProxy::showTable(const EventObject& answer) {
    auto* room = FishGameScene::create(*answer.as<EnterTableProt>());
    if (!room) {
        // The server has seated the player by now.
        FishSocketUtil::getInstance()->exitroom();
        ui::showMessage(text("room_data_error"));
        return;
    }
    Stage::get().replaceScene(room);
    logLine("FishGameScene:replaceScene");
}

void PriorEnterRoomSocketProxy::timeoutLoading(LoadingLayer*) {
    CommonDialog::create(text("room_timeout"))->show();
}

void PriorEnterRoomSocketProxy::failedLoading(LoadingLayer*, const EventObject& errorCode) {
    ui::openModal(ErrorCodePopupLayerFactory{}.createPopupLayer(errorCode.as<ErrorCode>()));
}
