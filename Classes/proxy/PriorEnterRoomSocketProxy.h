// Takes the player into a room: it has the room's server check the room, asks for a seat, and shows the table or why
// not. One lives as long as the process.
#pragma once

#include "ui/waiting/LoadingLayer.h"

class PriorEnterRoomSocketProxy final : public LoadingLayerDelegate {
public:
    static PriorEnterRoomSocketProxy* getInstance();

    /// Starts an entry behind a wait on the running scene. An entry that is still under way is given up.
    void CheckRoom(int roomId, long userId);
    /// The same behind a wait for `CMD_OPEN_ROOM_CHECKER` that is already shown.
    void CheckRoom(int roomId, long userId, LoadingLayer* wait);
    LoadingLayer* createLoadingLayer(SOCKET_CMD_TYPE awaited);

    void completeLoading(LoadingLayer* wait, const EventObject& event) override;
    void timeoutLoading(LoadingLayer* wait) override;
    void failedLoading(LoadingLayer* wait, const EventObject& errorCode) override;

private:
    LoadingLayer* showWait(SOCKET_CMD_TYPE awaited);
    void roomChecked(int roomId, const EventObject& answer);
    void EnterRoom(int roomId, long userId);
    void showTable(const EventObject& answer);

    /// That of the entry under way. There is one connection, so a second wait would take the same answers for its own.
    Weak<LoadingLayer> wait_;
};
