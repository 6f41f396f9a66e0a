// The base of the widgets that are operated by touch and report it as control events. They swallow their touches.
#pragma once

#include <functional>

#include "engine/widget/Widget.h"

namespace engine {

class Control;

enum class ControlEvent {
    touchDown,
    dragInside,
    dragOutside,
    touchUpInside,
    touchUpOutside,
    touchCancel,
    valueChanged
};

/// What a control calls: any callable, or `{this, &Screen::method}`. Either may take the control, or nothing.
class ControlHandler {
public:
    ControlHandler() = default;

    template <std::invocable<Control*> Callable>
    ControlHandler(Callable callable) : call_(std::move(callable)) {}

    template <std::invocable<> Callable>
    ControlHandler(Callable callable) : call_([callable = std::move(callable)](Control*) mutable { callable(); }) {}

    template <class T, class Owner, class Signature>
    ControlHandler(T* target, Signature Owner::*method)
        : call_([weak = Weak<T>{target}, method]([[maybe_unused]] Control* sender) {
              if (!weak) return;
              if constexpr (std::is_invocable_v<decltype(method), T*, Control*>) {
                  (weak.get()->*method)(sender);
              } else {
                  (weak.get()->*method)();
              }
          }) {}

    void operator()(Control* sender) const {
        if (call_) call_(sender);
    }

private:
    std::function<void(Control*)> call_;
};

class Control : public Widget {
public:
    Control() { setTouchMode(TouchMode::swallow); }

    void on(ControlEvent event, ControlHandler handler) { handlers_.emplace_back(event, std::move(handler)); }
    virtual void sendActionsForControlEvents(ControlEvent event);

    bool onTouchBegan(const Touch& touch) override;

private:
    std::vector<std::pair<ControlEvent, ControlHandler>> handlers_;
};

}  // namespace engine
