// The desktop window with its GL context, and how the design area is fitted into it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

struct SDL_Window;

namespace engine {

class Window : public Service<Window> {
public:
    /// Throws `StartupError` when there is no display or no GL ES 2.
    Window(const std::string& title, Size size, bool headless);
    ~Window();

    std::string title() const;
    /// In the units of mouse positions.
    Size frameSize() const;
    /// Larger than the frame size on a dense display.
    Size pixelSize() const;
    void resize(Size size);

    /// The fixed-height policy: the design height fills the window and the width follows the window's shape, within
    /// the given bounds. It is chosen once; any other shape, now or after a resize, is letterboxed.
    void fitDesignHeight(float height, float minWidth, float maxWidth);
    /// The frame size until `fitDesignHeight` is called.
    Size designSize() const;

    /// Where the design area lies in the window, in pixels from the lower left.
    Rect viewport() const;
    /// Between mouse positions (from the top left) and world space.
    Vec2 toWorld(Vec2 mouse) const;
    Vec2 toMouse(Vec2 world) const;

    void present();

    /// Holds the screen saver off, or lets it come.
    static void keepScreenOn(bool on);

    /// Drops the GL context, with all that was made in it, for a new one. `Renderer::recreate` is the way to ask.
    void replaceContext();
    /// Tells the present context from those before it.
    int contextNumber() const { return contextNumber_; }

private:
    /// Keeps SDL's video subsystem running.
    struct Video {
        explicit Video(bool headless);
        ~Video();
    };

    void open(const std::string& title, Size size);
    Transform worldToMouse() const;

    bool headless_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    int contextNumber_ = 0;
    Size designSize_;
};

inline Size windowSize() {
    return Window::get().designSize();
}

}  // namespace engine
