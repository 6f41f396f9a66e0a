#include "engine/widget/Control.h"

namespace engine {

void Control::sendActionsForControlEvents(ControlEvent event) {
    // A copy, since a handler may add handlers.
    for (const auto& [heard, handler] : std::vector{handlers_}) {
        if (heard == event) handler(this);
    }
}

bool Control::onTouchBegan(const Touch& touch) {
    return isEnabled() && isShown() && containsWorldPoint(touch.location);
}

}  // namespace engine
