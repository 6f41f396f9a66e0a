// The event hub: any thread queues game-server events and web replies here, and once a frame the main thread hands
// them to every listener. One lives as long as the process, in no scene.
#pragma once

#include <sigc++/signal.h>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "common/EventObject.h"
#include "engine/scene/Node.h"
#include "http/records/BaseHttpObject.h"

struct BaseWebSocketObject {
    std::int32_t cmd = 0;
    std::int32_t value = 0;
};

class CommonMsgHandler : public engine::Node {
public:
    /// The first call, at launch, must come from the main thread.
    static CommonMsgHandler* sharedMsgHandler();

    void addEvent(EventObject event);
    /// Queues a message from the game server, unless the game is so far behind the server that the link should be
    /// dropped instead: what a server sends faster than the game plays would otherwise grow without end.
    [[nodiscard]] bool offerServerEvent(EventObject event);
    void addEventFirst(EventObject event);
    /// Forgets the game-server events that are still waiting, when their connection is given up.
    void discardSocketEvents();
    void addWebSocketEvent(const BaseWebSocketObject& item);
    void addHttpEvent(std::unique_ptr<BaseHttpObject> reply);
    /// Queues a plain record.
    void addHttpEvent(HttpCommondCode code, int ret = 0, std::string msg = {});

    /// What is queued meanwhile waits for the next frame.
    void update(float dt) override;

    // Emitted in this order. An item is freed after its last listener, so a listener copies what it wants to keep.
    sigc::signal<void(const EventObject&)> onSocketEvent;
    sigc::signal<void(const BaseWebSocketObject&)> onWebSocketEvent;
    sigc::signal<void(const BaseHttpObject&)> onHttpReply;

    /// Far more than a table sends between two frames, even one that took seconds.
    static constexpr std::size_t maxQueuedServerEvents = 1024;

private:
    struct Queues {
        std::vector<EventObject> socketEvents;
        std::vector<BaseWebSocketObject> webSocketItems;
        std::vector<std::unique_ptr<BaseHttpObject>> replies;
    };

    CommonMsgHandler();
    Queues takeQueued();

    std::mutex mutex_;
    Queues queued_;
};
