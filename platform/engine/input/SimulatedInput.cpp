/*
 * Builds SDL events by hand and pushes them on SDL's queue, where `Input::dispatchEvents` finds
 * them like real ones. Nothing reaches the game until that queue is next drained.
 */
#include "engine/input/SimulatedInput.h"

#include <SDL.h>
#include <array>
#include <cmath>

#include "engine/core/Utf8.h"

namespace engine::simulate {
namespace {

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

// Rounds to the nearest, halves away from zero: 2.5 becomes 3, where a bare cast would give 2.
int whole(float coordinate) {
    return static_cast<int>(std::lround(coordinate));
}

void pushButton(Uint32 type, Vec2 at) {
    push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = whole(at.x), .y = whole(at.y)}});
}

void pushKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        push({.key = {.type = type, .keysym = {.sym = key, .mod = modifiers}}});
    }
}

void pushWindowEvent(Uint8 what) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = what}});
}

}  // namespace

void pressMouse(Vec2 at) {
    pushButton(SDL_MOUSEBUTTONDOWN, at);
}

void moveMouse(Vec2 to) {
    push({.motion = {.type = SDL_MOUSEMOTION, .x = whole(to.x), .y = whole(to.y)}});
}

void releaseMouse(Vec2 at) {
    pushButton(SDL_MOUSEBUTTONUP, at);
}

void tapKey(EditKey key) {
    // Indexed by the enum's value, so the order must follow `EditKey`: `commit` is 6 and finds
    // SDLK_RETURN.
    constexpr std::array<SDL_Keycode, 8> byEditKey{SDLK_BACKSPACE, SDLK_DELETE, SDLK_LEFT,   SDLK_RIGHT,
                                                   SDLK_HOME,      SDLK_END,    SDLK_RETURN, SDLK_ESCAPE};
    pushKey(byEditKey.at(static_cast<std::size_t>(key)));
}

void type(std::string_view text) {
    for (const char32_t character : utf8::decode(text)) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // One code point takes at most four bytes, so it fits SDL's small buffer, and the zeroed
        // rest of the event ends the string.
        utf8::encode({&character, 1}).copy(event.text.text, sizeof event.text.text - 1);
        push(event);
    }
}

void compose(std::string_view text) {
    SDL_Event event{.edit = {.type = SDL_TEXTEDITING}};
    text.copy(event.edit.text, sizeof event.edit.text - 1);
    push(event);
}

void paste(const std::string& text) {
    // `Input` reads the clipboard when it handles the key press, so the text must be there first.
    SDL_SetClipboardText(text.c_str());
    pushKey(SDLK_v, KMOD_LCTRL);
}

void setMinimised(bool minimised) {
    pushWindowEvent(minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

void setFocused(bool focused) {
    pushWindowEvent(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

}  // namespace engine::simulate
