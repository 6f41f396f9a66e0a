// Lets a node hear a signal for as long as it is on stage. Call these once, in `init`:
//     ui::listenForReplies(this, &MallLayer::didGetHttpData);
#pragma once

#include <limits>

#include "common/CommonMsgHandler.h"

namespace ui {

/// An unseen child of the listener, which enters and leaves the stage with it.
class Subscription : public engine::Node {
public:
    explicit Subscription(std::function<sigc::connection()> connect) : connect_(std::move(connect)) {}
    ~Subscription() override { connection_.disconnect(); }

    void onEnter() override {
        Node::onEnter();
        connection_ = connect_();
    }

    void onExit() override {
        connection_.disconnect();
        Node::onExit();
    }

private:
    std::function<sigc::connection()> connect_;
    sigc::connection connection_;
};

/// The signal must outlive the listener.
template <class Listener, class Owner, class... Args>
void listen(Listener* listener, sigc::signal<void(Args...)>& signal, void (Owner::*slot)(Args...)) {
    const auto connect = [=, &signal] { return signal.connect([=](Args... args) { (listener->*slot)(args...); }); };
    // Last among the children, so that a screen hears an event after its own parts have.
    listener->add(engine::make<Subscription>(connect), {.z = std::numeric_limits<int>::max(), .visible = false});
}

template <class Listener, class Owner>
void listenForReplies(Listener* listener, void (Owner::*slot)(const BaseHttpObject&)) {
    listen(listener, CommonMsgHandler::sharedMsgHandler()->onHttpReply, slot);
}

template <class Listener, class Owner>
void listenForSocketEvents(Listener* listener, void (Owner::*slot)(const EventObject&)) {
    listen(listener, CommonMsgHandler::sharedMsgHandler()->onSocketEvent, slot);
}

}  // namespace ui
