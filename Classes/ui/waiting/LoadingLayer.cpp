/*
 * Sorts socket events into success, error and lost connection; other commands leave the wait
 * running. Apart from a lost connection, each ending tells the delegate, if there is one, and then
 * closes.
 */
#include "ui/waiting/LoadingLayer.h"

#include "ui/Subscription.h"
#include "ui/dialogs/CommonDialog.h"

bool LoadingLayer::init() {
    ui::listenForSocketEvents(this, &LoadingLayer::didGetSocketData);
    return WaitSpinner::init();
}

void LoadingLayer::didGetSocketData(const EventObject& event) {
    if (event.cmd == awaited_) {
        completeLoading(event);
    } else if (event.cmd == CMD_ERROR_CODE) {
        failedLoading(event);
    } else if (event.cmd == ROOM_CONNECTION_FAILED) {
        // Added to the parent because a child of this layer would go away with it, and before
        // `close`, while the parent is still at hand.
        parent()->add(CommonDialog::create(text("enter_room_error")), {.z = ui::z::dialog});
        close();
    }
}

void LoadingLayer::completeLoading(const EventObject& event) {
    if (delegate_) delegate_->completeLoading(this, event);
    close();
}

void LoadingLayer::failedLoading(const EventObject& errorCode) {
    if (delegate_) delegate_->failedLoading(this, errorCode);
    close();
}

void LoadingLayer::timeoutloading() {
    if (delegate_) delegate_->timeoutLoading(this);
    close();
}
