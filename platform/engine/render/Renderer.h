// Draws in the order of the calls, gathering what shares a texture page into one batch.
#pragma once

#include <functional>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace engine {

struct Picture;

enum class Blend { normal, additive };

class Renderer : public Service<Renderer> {
public:
    /// Clears the window and maps the design area onto `viewport`, given in pixels.
    void beginFrame(Size designSize, const Rect& viewport);
    void endFrame();

    /// Stretches the picture over `area`.
    void drawPicture(const Picture& picture, const Rect& area, const Transform& toWorld, Colour tint,
                     Blend blend = Blend::normal);
    void fillRect(const Rect& area, const Transform& toWorld, Colour colour);

    /// Until the matching pop, draws only inside this world rectangle and those pushed before it.
    void pushScissor(const Rect& world);
    void popScissor();

    /// Runs a command of the caller's own after all that has been drawn so far, and before the rest.
    void runCommand(const std::function<void()>& command);
};

}  // namespace engine
