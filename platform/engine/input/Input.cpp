/*
 * Drains SDL's event queue and turns what it finds into touches, keys, text and changes of
 * background or focus. `dispatchEvents` hands the events one by one to `dispatch`, which sorts
 * them by type. A key goes to the open text target first, then to a back target on the overlay,
 * and otherwise to the running scene. Mouse buttons and keys are ignored while `inBackground_` is
 * set. The text target is held by plain pointer, so `endTextEntry` must come before it is
 * destroyed.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/BackTarget.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

Vec2 worldPoint(int x, int y) {
    return Window::get().toWorld({x, y});
}

std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::backspace;
        case SDLK_DELETE: return EditKey::erase;
        case SDLK_LEFT: return EditKey::left;
        case SDLK_RIGHT: return EditKey::right;
        case SDLK_HOME: return EditKey::home;
        case SDLK_END: return EditKey::end;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::commit;
        case SDLK_ESCAPE: return EditKey::cancel;
        default: return std::nullopt;
    }
}

// Children come in drawing order, so the last match is the one on top. Only direct children of the
// overlay count; null means that none wants the key.
BackTarget* topmostBackTarget() {
    BackTarget* topmost = nullptr;
    for (Node* node : Stage::get().overlay()->children()) {
        if (auto* target = dynamic_cast<BackTarget*>(node)) topmost = target;
    }
    return topmost;
}

std::string clipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text{SDL_GetClipboardText(), SDL_free};
    return text ? text.get() : "";
}

}  // namespace

Input::Input() {
    // It starts switched on, and an input method would then swallow keys with no box open.
    SDL_StopTextInput();
}

void Input::dispatchEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        dispatch(event);
        Ref::releaseFrameObjects();
    }
}

void Input::waitForEvent(std::chrono::milliseconds longest) {
    // With a null event SDL only waits and leaves what came in the queue, for `dispatchEvents` to
    // take.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

void Input::beginTextEntry(TextTarget& target, const Rect& area) {
    textTarget_ = &target;
    // World y grows upwards and mouse y downwards, so the top edge gives the smaller mouse y and
    // the height below comes out positive.
    const glm::ivec2 topLeft = Window::get().toMouse({area.left(), area.top()});
    const glm::ivec2 bottomRight = Window::get().toMouse({area.right(), area.bottom()});
    const SDL_Rect rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}

void Input::endTextEntry(const TextTarget& target) {
    // If a second box opened before the first one closed, the first one's late call must not take
    // the keyboard from the second.
    if (textTarget_ != &target) return;
    textTarget_ = nullptr;
    SDL_StopTextInput();
}

void Input::dispatch(const SDL_Event& event) {
    const bool isFinger = event.button.button == SDL_BUTTON_LEFT && !inBackground_;
    switch (event.type) {
        case SDL_QUIT: Engine::get().quit(); break;
        case SDL_WINDOWEVENT: onWindowEvent(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
            if (isFinger) touches_.begin(worldPoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: touches_.move(worldPoint(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (isFinger) touches_.end(worldPoint(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!inBackground_) onKey(event.key);
            break;
        case SDL_TEXTINPUT:
            if (textTarget_) textTarget_->insertText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (textTarget_) textTarget_->setComposition(event.edit.text);
            break;
        default: break;
    }
}

void Input::onKey(const SDL_KeyboardEvent& event) {
    const bool pressed = event.type == SDL_KEYDOWN;
    if (textTarget_) {
        if (pressed) onEditingKey(event);
        return;
    }
    Scene* scene = Stage::get().runningScene();
    if (!scene || event.repeat) return;

    const KeyCode key = event.keysym.sym == SDLK_ESCAPE ? KeyCode::back : KeyCode::other;
    // The exchange records the new state and drops a change that is none. When Escape closes a
    // text box, its press went to the box and `backKeyDown_` stayed false; the release then finds
    // false equal to false and stops here.
    if (key == KeyCode::back && std::exchange(backKeyDown_, pressed) == pressed) return;
    // A back target keeps all keys from the scene, but acts only when Back is released.
    if (BackTarget* target = topmostBackTarget()) {
        if (key == KeyCode::back && !pressed) target->onBack();
    } else if (pressed) {
        scene->onKeyPressed(key);
    } else {
        scene->onKeyReleased(key);
    }
}

void Input::onEditingKey(const SDL_KeyboardEvent& event) {
    // Plain letters match neither branch; they arrive as SDL_TEXTINPUT. Key repeats do come
    // through, so a held Backspace keeps erasing.
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        textTarget_->insertText(clipboardText());
    } else if (const auto key = editKeyOf(event.keysym.sym)) {
        textTarget_->onEditKey(*key);
    }
}

void Input::onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setInBackground(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::get().onFocusChanged.emit(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Engine::get().onFocusChanged.emit(false); break;
        default: break;
    }
}

void Input::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    // The button's release is ignored in the background, so the nodes that claimed the touch would
    // not hear of its end.
    touches_.cancel();
    if (!Application::exists()) return;
    if (inBackground) {
        Application::get().onEnterBackground();
    } else {
        Application::get().onEnterForeground();
    }
}

}  // namespace engine
