/*
 * Opens an SDL window with an OpenGL ES 2 context and converts between three measures: the frame
 * in mouse units, the drawable in pixels and the design area in world units. Construction starts
 * the video subsystem, sets the GL attributes, opens the window and then makes the context, each
 * step needing the one before. The viewport is worked out afresh from the present sizes at each
 * call, so a resize needs no bookkeeping. The context number rises with each new context, which
 * lets holders of GL names notice that theirs are gone.
 */
#include "engine/render/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// SDL keeps only its latest error, so this must be called before another SDL call can replace it.
[[noreturn]] void fail(const std::string& problem) {
    throw StartupError(problem + " (" + SDL_GetError() + ").");
}

// A length of 0.4 would round to nothing, so it gives 1.
int wholePixels(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

// At least 1 each way, since these sizes are divided by.
Size measure(void (*getSize)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0, height = 0;
    getSize(window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

/// GL drivers keep memory for the life of the process. Unloaded with the window, they would leave it behind as leaks
/// that nobody can name, among which a real one would be lost.
void keepDriversLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<decltype(libraries)*>(list)->emplace_back(library->dlpi_name);
        // Anything but zero would end the walk.
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    // `RTLD_NOLOAD` loads nothing new: it finds what is loaded already, and `RTLD_NODELETE` then
    // keeps that in memory.
    for (const std::string& name : libraries) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Window::Video::Video(bool headless) {
    // The override outranks the environment variable of the same name. The driver is chosen when
    // the subsystem starts, so this must come before.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw NoDisplay(std::string{"There is no display to open a window on ("} + SDL_GetError() + ").");
    }

    // Left to itself SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint is present when headless or when the environment names a driver; only a fallback that
    // nobody asked for is refused.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run for an object whose constructor throws, so the subsystem is
        // stopped here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay("There is no display to open a window on.");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Size size, bool headless)
    : headless_(headless),
      video_(headless),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    open(title, size);
    replaceContext();
    // Marks only libraries that are already loaded, hence after the context has been made.
    keepDriversLoaded();
}

// Members go in reverse order of declaration: the context, then the window, then the video
// subsystem under both.
Window::~Window() = default;

void Window::open(const std::string& title, Size size) {
    // The new window is made before `reset` destroys the old one. If that fails, the old one is
    // gone all the same.
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   wholePixels(size.width), wholePixels(size.height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("A window with OpenGL ES 2 cannot be opened");
}

void Window::replaceContext() {
    // Dropped first, so that the old and the new context never exist together.
    context_.reset();
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("OpenGL ES 2 is not available");
    // The first context is number 1, so zero never matches one.
    ++contextNumber_;
    // The swap interval belongs to the current context and has to be set again for each.
    if (!headless_) SDL_GL_SetSwapInterval(1);
}

std::string Window::title() const {
    return SDL_GetWindowTitle(window_.get());
}

Size Window::frameSize() const {
    return measure(SDL_GetWindowSize, window_.get());
}

Size Window::pixelSize() const {
    return measure(SDL_GL_GetDrawableSize, window_.get());
}

void Window::resize(Size size) {
    if (!headless_) {
        SDL_SetWindowSize(window_.get(), wholePixels(size.width), wholePixels(size.height));
        return;
    }
    // An off-screen surface keeps the size that it was made with.
    open(title(), size);
    // The context outlives the old window, so its number stays and textures remain valid; it only
    // has to be bound to the new window.
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

void Window::fitDesignHeight(float height, float minWidth, float maxWidth) {
    const Size frame = frameSize();
    // A frame of 1920 by 1080 with a height of 720 gives a width of 1280, if the bounds allow it.
    // `minWidth` must not exceed `maxWidth`.
    designSize_ = {std::clamp(std::round(frame.width * height / frame.height), minWidth, maxWidth), height};
}

Size Window::designSize() const {
    return designSize_ == Size{} ? frameSize() : designSize_;
}

Rect Window::viewport() const {
    const Size pixels = pixelSize();
    const Size design = designSize();
    // The smaller ratio makes the whole design fit. For 1200 by 800 in 2000 by 1000 pixels it is
    // 1.25, giving 1500 by 1000 with 250 pixels free on either side.
    const Size scaled = design * std::min(pixels.width / design.width, pixels.height / design.height);
    const Size fitted{wholePixels(scaled.width), wholePixels(scaled.height)};
    return {{std::floor((pixels.width - fitted.width) / 2), std::floor((pixels.height - fitted.height) / 2)}, fitted};
}

Transform Window::worldToMouse() const {
    const Rect area = viewport();
    const Size design = designSize(), pixels = pixelSize(), frame = frameSize();
    const Transform worldToPixels{area.size.width / design.width,   0,           0,
                                  area.size.height / design.height, area.left(), area.bottom()};
    // Pixels count upwards and mouse positions downwards, so y is flipped: in a frame 500 high,
    // pixel row 0 maps to 500 and the top to 0.
    const Transform pixelsToMouse{frame.width / pixels.width, 0, 0, -frame.height / pixels.height, 0, frame.height};
    return pixelsToMouse * worldToPixels;
}

Vec2 Window::toWorld(Vec2 mouse) const {
    return worldToMouse().inverse().apply(mouse);
}

Vec2 Window::toMouse(Vec2 world) const {
    return worldToMouse().apply(world);
}

void Window::keepScreenOn(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Window::present() {
    // With no display to wait for, nothing else would make GL draw the frame.
    if (headless_) glFinish();
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace engine
