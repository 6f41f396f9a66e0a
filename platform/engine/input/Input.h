// Turns the desktop's events into a phone's: the left mouse button is a finger, Escape is the Back key, and a
// minimised window is an app in the background.
#pragma once

#include <chrono>

#include "engine/core/Service.h"
#include "engine/input/TextTarget.h"
#include "engine/input/TouchDispatcher.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace engine {

class Input : public Service<Input> {
public:
    Input();

    void dispatchEvents();
    static void waitForEvent(std::chrono::milliseconds longest);
    bool isInBackground() const { return inBackground_; }

    /// Until `endTextEntry` the keyboard goes to the target alone. The input method shows its choices by `area`.
    void beginTextEntry(TextTarget& target, const Rect& area);
    void endTextEntry(const TextTarget& target);

private:
    void dispatch(const SDL_Event& event);
    void onKey(const SDL_KeyboardEvent& event);
    void onEditingKey(const SDL_KeyboardEvent& event);
    void onWindowEvent(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);

    TouchDispatcher touches_;
    TextTarget* textTarget_ = nullptr;
    /// Only a key that went down in the scene comes up there; the Escape that closes the input bar does neither.
    bool backKeyDown_ = false;
    bool inBackground_ = false;
};

}  // namespace engine
