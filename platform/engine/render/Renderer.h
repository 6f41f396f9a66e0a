// Draws in the order of the calls, gathering what shares a texture page into one batch.
#pragma once

#include <array>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/core/Service.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"

namespace engine {

class Batch;
class Pages;
class Shader;

enum class Blend { normal, additive };

class Renderer : public Service<Renderer> {
public:
    /// The notification that follows `recreate`.
    static constexpr const char* recreatedEvent = "event_renderer_recreated";

    /// Throws `StartupError` when this GL cannot draw the game.
    Renderer();
    ~Renderer();

    /// Clears the window and maps the design area onto `viewport`, given in pixels.
    void beginFrame(Size designSize, const Rect& viewport);
    void endFrame();
    /// The whole window, bars included. Call it after `endFrame` and before the frame is presented.
    Image readPixels();
    /// In the last frame that ended.
    int drawCalls() const { return drawCalls_; }
    /// Handed to GL since the renderer began, so that what draws many can learn how many its parts take.
    long quadsDrawn() const;
    /// Pixels for each design unit, across and up.
    Vec2 density() const;

    /// Stretches the picture over `area`. A negative width or height mirrors it.
    void drawPicture(const Picture& picture, const Rect& area, const Transform& toWorld, Colour tint,
                     Blend blend = Blend::normal);
    /// The same for a part of it, given in the picture's own space.
    void drawPart(const Picture& picture, const Rect& part, const Rect& area, const Transform& toWorld, Colour tint,
                  Blend blend = Blend::normal);
    /// Draws a convex piece of the picture's content, given in its own space, at the places that may be anywhere.
    void drawQuad(const Picture& picture, const std::array<Vec2, 4>& places, const std::array<Vec2, 4>& sources,
                  const Transform& toWorld, Colour tint, Blend blend = Blend::normal);
    /// Draws a convex piece of the picture's content where it lies in the picture.
    void drawPolygon(const Picture& picture, std::span<const Vec2> corners, const Transform& toWorld, Colour tint);
    void fillRect(const Rect& area, const Transform& toWorld, Colour colour);
    void fillPolygon(std::span<const Vec2> convexCorners, const Transform& toWorld, Colour colour);

    /// Draws through a shader that reads `picture`, until `usePlainShader`.
    void useShader(Shader& shader, const Picture& picture);
    void usePlainShader();

    /// Until the matching pop, draws only inside this world rectangle and those pushed before it.
    void pushScissor(const Rect& world);
    void popScissor();
    /// The same for the shapes that `drawMask` draws, whatever their colour; or, inverted, for all outside them.
    void pushMask(const std::function<void()>& drawMask, bool inverted);
    void popMask();

    /// Runs a command of the caller's own after all that has been drawn so far, and before the rest.
    void runCommand(const std::function<void()>& command);

    /// What `draw` draws on a transparent area of that size, at one pixel a unit. It may be called at any time.
    Image capture(Size size, const std::function<void()>& draw);
    /// Whether this driver can draw into canvases.
    bool canMakeCanvases() const { return canvasesDrawable_; }
    /// A picture to draw into, over the design area at the frame's pixels. It holds light added beyond white, so that
    /// the whole can be dimmed later as each part would have been. What it holds at first is undefined. A coarser one
    /// has that many times fewer pixels across and up, and is smoothed where it is shown. One that was put away is
    /// taken again when it fits.
    Picture* makeCanvas(int coarseness = 1);
    /// Whether the canvas still lies over the frame as one made now would, and holds what was drawn.
    bool fitsCanvas(const Picture& canvas, int coarseness = 1) const;
    /// Keeps a canvas that its holder is done with for the next `makeCanvas`, as making one takes the size of the
    /// window in memory and time. The engine lets go of them when a new scene enters.
    void putAway(Picture* canvas);
    /// Lets go of the canvases put away.
    void forgetSpareCanvases() { spareCanvases_.clear(); }
    /// Draws into the canvas instead of the frame, in design units, clearing it first if asked; without masks.
    void drawOnto(const Picture& canvas, bool clearFirst, const std::function<void()>& draw);
    /// Puts areas of premultiplied light, which may go beyond white, where canvases add it up: on one texture of their
    /// own, which is lost with the GL context. A driver without canvases gets them clamped to white, on the pages. The
    /// renderer keeps them until the context goes, so that those who draw them now and then need not make them again.
    std::vector<Picture*> uploadLight(const std::vector<glm::vec4>& light, int width, std::span<const PixelRect> areas);

    /// Puts an image where it can be drawn from.
    Picture* upload(const Image& image);
    Pages& pages() { return *pages_; }

    /// Moves to a new GL context, between frames. Pictures come along; custom shaders must be made again.
    void recreate();

private:
    /// What is being drawn into: the window or a capture.
    struct Target {
        Size designSize{1, 1};
        Rect viewport{{}, {1, 1}};
        /// In world space, each inside the one before. The first is the design area.
        std::vector<Rect> scissors{{{}, designSize}};
        /// Pixels inside every mask have this stencil value.
        int maskDepth = 0;
    };

    void makeShaders();
    Size canvasPixels(int coarseness) const;
    void drawInto(const Texture& texture, Size designSize, bool clearFirst, bool withStencil,
                  const std::function<void()>& draw);
    void clear(Colour colour);
    void applyTarget();
    void applyScissor();
    void applyMask();
    void stepStencil(int from, int to, const std::function<void()>& drawShapes);
    void fillTarget();
    void drawOutlined(const Picture& picture, const Transform& toWorld, Colour tint, Blend blend);

    std::unique_ptr<Pages> pages_;
    std::unique_ptr<Batch> batch_;
    Retained<Shader> plainShader_;
    /// Solid colour comes from the main page too.
    Retained<Picture> white_;
    Target target_;
    std::vector<Target> spareTargets_;
    std::vector<Retained<Picture>> spareCanvases_;
    std::vector<Retained<Picture>> light_;
    bool drawingMask_ = false;
    /// A shader of the caller's own may show what lies outside a picture's outline.
    bool plainShading_ = true;
    bool canvasesDrawable_ = false;
    Clock::SteadyTime startTime_;
    long drawCallsBeforeFrame_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
