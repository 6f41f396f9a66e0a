// The wait for one message of the game server. It ends once: by that message, an error code, a failed connection, or
// half a minute of silence.
#pragma once

#include "Utils/SocketUtil/SocketCmdType.h"
#include "common/EventObject.h"
#include "ui/waiting/WaitSpinner.h"

class LoadingLayer;

/// Each is called before the wait goes away. A failed connection is not reported: the wait tells the player itself.
class LoadingLayerDelegate {
public:
    virtual void completeLoading(LoadingLayer* layer, const EventObject& event) = 0;
    virtual void timeoutLoading(LoadingLayer* layer) = 0;
    virtual void failedLoading(LoadingLayer* layer, const EventObject& errorCode) = 0;

protected:
    ~LoadingLayerDelegate() = default;
};

class LoadingLayer : public WaitSpinner {
public:
    static LoadingLayer* create(SOCKET_CMD_TYPE awaited) { return make<LoadingLayer>(awaited); }
    explicit LoadingLayer(SOCKET_CMD_TYPE awaited) : WaitSpinner(30), awaited_(awaited) {}
    bool init() override;

    void setDelegate(LoadingLayerDelegate* delegate) { delegate_ = delegate; }

private:
    void didGetSocketData(const EventObject& event);
    void completeLoading(const EventObject& event);
    void failedLoading(const EventObject& errorCode);
    void timeoutloading() override;

    SOCKET_CMD_TYPE awaited_;
    Weak<LoadingLayerDelegate> delegate_;
};
