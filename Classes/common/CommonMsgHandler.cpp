/*
 * Gathers socket events, web socket items and HTTP replies under one lock, and hands them to
 * listeners from update. Each update takes the whole batch and emits it by kind, in that order, so
 * the order of arrival is kept only within a kind.
 */
#include "common/CommonMsgHandler.h"

CommonMsgHandler::CommonMsgHandler() {
    // Enters the node by hand, since nothing here adds it to a scene.
    Node::onEnter();
    scheduleUpdate();
}

CommonMsgHandler* CommonMsgHandler::sharedMsgHandler() {
    static CommonMsgHandler hub;
    return &hub;
}

void CommonMsgHandler::addEvent(EventObject event) {
    const std::lock_guard lock{mutex_};
    queued_.socketEvents.push_back(std::move(event));
}

bool CommonMsgHandler::offerServerEvent(EventObject event) {
    const std::lock_guard lock{mutex_};
    if (queued_.socketEvents.size() >= maxQueuedServerEvents) return false;
    queued_.socketEvents.push_back(std::move(event));
    return true;
}

void CommonMsgHandler::addEventFirst(EventObject event) {
    const std::lock_guard lock{mutex_};
    // Of several events put first before one update, the last comes out first.
    queued_.socketEvents.insert(queued_.socketEvents.begin(), std::move(event));
}

void CommonMsgHandler::discardSocketEvents() {
    const std::lock_guard lock{mutex_};
    queued_.socketEvents.clear();
}

void CommonMsgHandler::addWebSocketEvent(const BaseWebSocketObject& item) {
    const std::lock_guard lock{mutex_};
    queued_.webSocketItems.push_back(item);
}

void CommonMsgHandler::addHttpEvent(std::unique_ptr<BaseHttpObject> reply) {
    const std::lock_guard lock{mutex_};
    if (reply) queued_.replies.push_back(std::move(reply));
}

void CommonMsgHandler::addHttpEvent(HttpCommondCode code, int ret, std::string msg) {
    // The lock is left to the other overload; taking it here as well would lock twice.
    addHttpEvent(std::make_unique<BaseHttpObject>(code, ret, std::move(msg)));
}

CommonMsgHandler::Queues CommonMsgHandler::takeQueued() {
    const std::lock_guard lock{mutex_};
    return std::exchange(queued_, {});
}

void CommonMsgHandler::update(float /*dt*/) {
    // The lock is released before the listeners run, so they may queue more, which waits for the
    // next update.
    const Queues due = takeQueued();
    for (const auto& event : due.socketEvents) onSocketEvent.emit(event);
    for (const auto& item : due.webSocketItems) onWebSocketEvent.emit(item);
    for (const auto& reply : due.replies) onHttpReply.emit(*reply);
}
