/*
 * Turns pictures, polygons and fills into textured quads, gathers them in a batch and hands them
 * to GL. What is being drawn into is described by `target_`: its design size, viewport, scissors
 * and mask depth. The GL state must agree with it, so a step that changes scissors, masks or the
 * surface first flushes the batch; quads still waiting would otherwise be drawn under the wrong
 * state. Captures and canvases swap in a target of their own through `drawInto` and put the
 * interrupted one back, so they can nest. Masks are counted in the stencil buffer, one level for
 * each nested mask.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Notifications.h"
#include "engine/render/Batch.h"
#include "engine/render/Pages.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

constexpr std::string_view plainFragmentSource = R"(
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    varying vec4 v_colour;

    void main() {
        gl_FragColor = texture2D(u_texture, v_texCoord) * v_colour;
    }
)";

Vec2 extent(Size size) {
    return {size.width, size.height};
}

/// The map that lays one rectangle over another.
Transform mapping(const Rect& from, const Rect& to) {
    // `from` needs a width and height other than zero, as they are divided by. From (0, 0) sized
    // 100 x 50 to (10, 20) sized 200 x 100, the scale is 2 and the shift (10, 20), so (100, 50)
    // lands on (210, 120).
    const Vec2 scale = extent(to.size) / extent(from.size);
    const Vec2 shift = to.origin - from.origin * scale;
    return {scale.x, 0, 0, scale.y, shift.x, shift.y};
}

// Compares the box around the quad, not its exact shape, so a turned quad may pass while lying
// just outside a corner of the area. That costs a quad, but no visible one is lost.
bool overlaps(const Quad& quad, const Rect& area) {
    const Vec2 low =
        glm::min(glm::min(quad[0].position, quad[1].position), glm::min(quad[2].position, quad[3].position));
    const Vec2 high =
        glm::max(glm::max(quad[0].position, quad[1].position), glm::max(quad[2].position, quad[3].position));
    return low.x < area.right() && high.x > area.left() && low.y < area.top() && high.y > area.bottom();
}

Colour blended(Colour tint, Blend blend) {
    Colour colour = premultiplied(tint);
    // Premultiplied blending keeps (1 - alpha) of what lies below. With alpha 0 all of it stays
    // and the colour is added on top. Callers must therefore test the alpha of the tint, not of
    // this result, to find what is invisible.
    if (blend == Blend::additive) colour.a = 0;
    return colour;
}

Quad placed(const std::array<Vec2, 4>& places, const std::array<Vec2, 4>& sources, const Transform& toWorld,
            const Transform& toTexture, Colour colour) {
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = {toWorld.apply(places[i]), toTexture.apply(sources[i]), colour};
    return quad;
}

// Rounds both edges instead of the size, so that areas that share an edge still meet in pixels. An
// origin of 0.4 with a width of 10.4 runs from 0 to 11, where a rounded width would stop at 10.
void setPixelArea(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels) {
    const glm::ivec2 low = glm::round(pixels.origin);
    const glm::ivec2 high = glm::round(pixels.origin + extent(pixels.size));
    setter(low.x, low.y, high.x - low.x, high.y - low.y);
}

bool hasExtension(std::string_view name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The spaces on both sides make it match whole names. Without them,
    // `GL_OES_texture_half_float` would be found inside `GL_OES_texture_half_float_linear`.
    return all && fmt::format(" {} ", all).find(fmt::format(" {} ", name)) != std::string::npos;
}

std::unique_ptr<Pages> makePages() {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    // Captures and canvases are clamped to `Image::maxSide`, so a driver that cannot hold a
    // texture of that side is refused at the start.
    if (maxSide < Image::maxSide) throw StartupError("The graphics driver's textures are too small for the game.");
    return std::make_unique<Pages>();
}

}  // namespace

Renderer::Renderer() : pages_(makePages()), batch_(std::make_unique<Batch>()), startTime_(Clock::get().steadyTime()) {
    makeShaders();
    white_ = upload(Image{1, 1, Colour::white});
    // Shrinks the region to a point. Mapping onto it gives a scale of 0, so a fill of any size
    // reads the middle of the white pixel at each corner and takes in no neighbour on the page
    // through filtering.
    white_->region = {white_->region.centre(), {}};
}

Renderer::~Renderer() = default;

void Renderer::makeShaders() {
    plainShader_ = Shader::create(plainFragmentSource);
    if (!plainShader_) throw StartupError("The graphics driver cannot compile OpenGL ES 2 shaders.");
    usePlainShader();
    // A canvas must be stored in half floats, filtered and drawn into. If one of the three
    // extensions is absent, `uploadLight` falls back to clamped images.
    canvasesDrawable_ = hasExtension("GL_OES_texture_half_float") && hasExtension("GL_OES_texture_half_float_linear") &&
                        hasExtension("GL_EXT_color_buffer_half_float");
}

// The order matters: what waits is drawn while the old context lives, the pages are carried over,
// and the shaders are made in the new one before listeners hear of it. Spare canvases are left in
// their list, where `makeCanvas` drops them once their textures are lost.
void Renderer::recreate() {
    batch_->flush();
    pages_->preserveAcross([] { Window::get().replaceContext(); });
    light_.clear();
    makeShaders();
    Notifications::get().post(recreatedEvent);
}

Picture* Renderer::upload(const Image& image) {
    // The image may take the room of a picture that is gone but still waits in the batch.
    batch_->flush();
    return pages_->add(image);
}

// Frames and captures

void Renderer::beginFrame(Size designSize, const Rect& viewport) {
    target_.designSize = designSize;
    target_.viewport = viewport;
    // A single entry means no clipping to `applyScissor`. The clear below therefore reaches the
    // whole window, including the bars outside the viewport.
    target_.scissors.assign(1, {{}, designSize});
    drawCallsBeforeFrame_ = batch_->drawCalls();
    clear(Colour::black);
    batch_->beginFrame();
}

void Renderer::endFrame() {
    // The last batch must go out before the count is taken, or its draw calls would be missing
    // from this frame.
    batch_->flush();
    drawCalls_ = static_cast<int>(batch_->drawCalls() - drawCallsBeforeFrame_);
}

Image Renderer::readPixels() {
    batch_->flush();
    Image image = Framebuffer::readCurrent(Window::get().pixelSize());
    // GL reads the bottom row first, while images start at the top.
    image.flipVertically();
    return image;
}

Image Renderer::capture(Size size, const std::function<void()>& draw) {
    // A size of 300.4 x 0 becomes 300 x 1. The design size is then the texture's own size, so what
    // goes beyond the largest side is cut off, not scaled down.
    const glm::ivec2 pixels = glm::clamp(glm::round(extent(size)), 1.F, float{Image::maxSide});
    const Texture texture{pixels.x, pixels.y};
    drawInto(texture, texture.size(), true, true, draw);
    Image image = texture.read();
    image.flipVertically();
    // Blending leaves premultiplied colour in the texture, and the image is to hold plain colour.
    image.unpremultiply();
    return image;
}

Picture* Renderer::makeCanvas(int coarseness) {
    // Canvases of another coarseness stay, as they may still fit a later call.
    std::erase_if(spareCanvases_, [this](const Picture* canvas) {
        return canvas->size != target_.designSize || canvas->texture->isLost();
    });
    if (const auto spare = std::ranges::find_if(spareCanvases_,
                                                [&](const Picture* canvas) { return fitsCanvas(*canvas, coarseness); });
        spare != spareCanvases_.end()) {
        Picture* canvas = *spare;
        // Must come before the erase, which ends the list's own hold on the canvas.
        canvas->keepUntilFrameEnd();
        spareCanvases_.erase(spare);
        return canvas;
    }
    const Size pixels = canvasPixels(coarseness);
    auto* canvas = make<Picture>();
    canvas->size = target_.designSize;
    canvas->content = {{}, canvas->size};
    // Drawn into, it holds the bottom row first.
    canvas->region = {{}, {1, 1}};
    canvas->texture = make<Texture>(static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                                    Texture::Depth::halfFloats, coarseness > 1);
    canvas->texture->framebuffer();
    return canvas;
}

bool Renderer::fitsCanvas(const Picture& canvas, int coarseness) const {
    return canvas.size == target_.designSize && canvas.texture->size() == canvasPixels(coarseness) &&
           !canvas.texture->isLost();
}

void Renderer::putAway(Picture* canvas) {
    // A window that changed its pixels but not its design size leaves some that fit no more.
    constexpr std::size_t mostKept = 8;
    if (!canvas || canvas->texture->isLost()) return;
    // The list is in order of arrival, so the canvas that has waited longest makes room.
    if (spareCanvases_.size() == mostKept) spareCanvases_.erase(spareCanvases_.begin());
    spareCanvases_.emplace_back(canvas);
}

Size Renderer::canvasPixels(int coarseness) const {
    const glm::ivec2 pixels =
        glm::clamp(glm::round(extent(target_.viewport.size) / float(coarseness)), 1.F, float{Image::maxSide});
    return {pixels.x, pixels.y};
}

void Renderer::drawOnto(const Picture& canvas, bool clearFirst, const std::function<void()>& draw) {
    // The canvas's design size goes in, not its pixel size, so the same drawing code fits a canvas
    // of any coarseness.
    drawInto(*canvas.texture, canvas.size, clearFirst, false, draw);
}

std::vector<Picture*> Renderer::uploadLight(const std::vector<glm::vec4>& light, int width,
                                            std::span<const PixelRect> areas) {
    // `width` must not be zero, and the light must fill whole rows.
    const int height = static_cast<int>(light.size()) / width;
    const auto at = [&](int x, int y) { return light[static_cast<std::size_t>(y) * width + x]; };
    Texture* texture = canvasesDrawable_ ? make<Texture>(width, height, light) : nullptr;
    std::vector<Picture*> pictures;
    for (const PixelRect& area : areas) {
        if (!texture) {
            Image clamped{area.width, area.height};
            for (int y = 0; y < area.height; ++y) {
                for (int x = 0; x < area.width; ++x) {
                    // Light beyond white is lost here: 1.5 becomes 255, and 0.25 becomes 64.
                    const glm::ivec4 level = glm::round(glm::min(at(area.x + x, area.y + y), 1.F) * 255.F);
                    clamped.at(x, y) = {level.r, level.g, level.b, level.a};
                }
            }
            pictures.push_back(upload(clamped));
            continue;
        }
        auto* picture = make<Picture>();
        picture->size = {area.width, area.height};
        picture->content = {{}, picture->size};
        picture->texture = texture;
        // The pictures share the one texture and differ only in their region, so no light is
        // copied for them.
        picture->region = texture->regionOf(area);
        pictures.push_back(picture);
    }
    light_.insert(light_.end(), pictures.begin(), pictures.end());
    return pictures;
}

void Renderer::drawInto(const Texture& texture, Size designSize, bool clearFirst, bool withStencil,
                        const std::function<void()>& draw) {
    // What waits belongs to the surface drawn into until now.
    batch_->flush();
    // One that was used before, as a canvas may be drawn into at every frame.
    Target inner = spareTargets_.empty() ? Target{} : std::move(spareTargets_.back());
    if (!spareTargets_.empty()) spareTargets_.pop_back();
    inner.designSize = designSize;
    inner.viewport = {{}, texture.size()};
    inner.scissors.assign(1, {{}, designSize});
    inner.maskDepth = 0;
    // The interrupted target lives in this call, so `draw` may itself start another capture or
    // canvas.
    Target interrupted = std::exchange(target_, std::move(inner));
    {
        // A canvas keeps its own; a capture, which may have masks, makes one.
        std::optional<Framebuffer> framebuffer;
        withStencil ? framebuffer.emplace(texture, Framebuffer::Stencil::with) : framebuffer.emplace(texture);
        clearFirst ? clear(Image::transparent) : applyTarget();
        draw();
        // Must happen inside this block, while the framebuffer still exists; later, the quads
        // would land on the outer surface.
        batch_->flush();
    }
    // The used target goes back to the spares with the memory of its scissor list. GL still has
    // its viewport, scissor and mask settings, hence the `applyTarget` that follows.
    spareTargets_.push_back(std::exchange(target_, std::move(interrupted)));
    applyTarget();
}

Vec2 Renderer::density() const {
    return extent(target_.viewport.size) / extent(target_.designSize);
}

void Renderer::clear(Colour colour) {
    applyTarget();
    const glm::vec4 level = glm::vec4{colour.r, colour.g, colour.b, colour.a} / 255.F;
    glClearColor(level.r, level.g, level.b, level.a);
    // Clears colour only. The stencil is cleared by the outermost `pushMask`.
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::applyTarget() {
    setPixelArea(glViewport, target_.viewport);
    plainShader_->setUniform("u_designSize", extent(target_.designSize));
    applyScissor();
    applyMask();
}

void Renderer::runCommand(const std::function<void()>& command) {
    batch_->flush();
    command();
}

// Shapes

void Renderer::drawPicture(const Picture& picture, const Rect& area, const Transform& toWorld, Colour tint,
                           Blend blend) {
    // Maps the full size, though only the content is drawn, so a picture whose content is smaller
    // keeps its margins. An area starting at 100 with a width of -100 sends x to 100 - x, which
    // mirrors a picture 100 wide.
    const Transform toArea = toWorld * mapping({{}, picture.size}, area);
    // A mask counts the shapes drawn, not their transparency, so a picture masks its whole rectangle.
    if (!picture.outline.empty() && plainShading_ && !drawingMask_) return drawOutlined(picture, toArea, tint, blend);
    const auto corners = picture.content.corners();
    drawQuad(picture, corners, corners, toArea, tint, blend);
}

void Renderer::drawOutlined(const Picture& picture, const Transform& toWorld, Colour tint, Blend blend) {
    if (tint.a == 0) return;
    const Colour colour = blended(tint, blend);
    const Transform toTexture = mapping(picture.content, picture.region);
    const auto corners = picture.content.corners();
    const Quad whole = placed(corners, corners, toWorld, toTexture, colour);
    if (!overlaps(whole, target_.scissors.back())) return;
    // Emitted once for the whole rectangle, so listeners do not see the pieces it is cut into.
    onQuadDrawn().emit(whole, picture);

    const Vec2 origin = picture.content.origin;
    for (OutlineQuad piece : picture.outline) {
        // Outline pieces count from the content's origin, while the mapping expects the picture's
        // own space.
        for (Vec2& corner : piece) corner += origin;
        batch_->add(placed(piece, piece, toWorld, toTexture, colour), picture);
    }
}

void Renderer::drawPart(const Picture& picture, const Rect& part, const Rect& area, const Transform& toWorld,
                        Colour tint, Blend blend) {
    const Rect visible = part.intersection(picture.content);
    if (visible.isEmpty()) return;
    auto places = visible.corners();
    // Places what is left by its share of the whole part, so cutting does not stretch it. For a
    // part from 0 to 100 with content from 20 to 80, an area from 0 to 200 is covered from 40 to
    // 160.
    for (Vec2& place : places) place = area.origin + area.size.at((place - part.origin) / extent(part.size));
    drawQuad(picture, places, visible.corners(), toWorld, tint, blend);
}

void Renderer::drawPolygon(const Picture& picture, std::span<const Vec2> corners, const Transform& toWorld,
                           Colour tint) {
    forEachQuadOfFan(corners, [&](const std::array<Vec2, 4>& piece) {
        drawQuad(picture, piece, piece, toWorld, tint, Blend::normal);
    });
}

long Renderer::quadsDrawn() const {
    return batch_->quads();
}

void Renderer::fillRect(const Rect& area, const Transform& toWorld, Colour colour) {
    fillPolygon(area.corners(), toWorld, colour);
}

void Renderer::fillPolygon(std::span<const Vec2> convexCorners, const Transform& toWorld, Colour colour) {
    drawPolygon(*white_, convexCorners, toWorld, colour);
}

void Renderer::drawQuad(const Picture& picture, const std::array<Vec2, 4>& places, const std::array<Vec2, 4>& sources,
                        const Transform& toWorld, Colour tint, Blend blend) {
    // A transparent shape shows nothing, but in a mask it still has to mark the stencil.
    if (tint.a == 0 && !drawingMask_) return;
    const Quad quad = placed(places, sources, toWorld, mapping(picture.content, picture.region), blended(tint, blend));
    // The last scissor lies within those before it, so testing it alone is enough.
    if (!overlaps(quad, target_.scissors.back())) return;
    onQuadDrawn().emit(quad, picture);
    batch_->add(quad, picture);
}

// Shaders

void Renderer::useShader(Shader& shader, const Picture& picture) {
    if (!shader.isUsable()) return;
    batch_->setShader(&shader);
    // Makes `drawPicture` send whole rectangles, without the outline, until the plain shader
    // returns.
    plainShading_ = false;
    const Rect& region = picture.region;
    shader.setUniform("u_designSize", extent(target_.designSize));
    // Holds for this picture only; another one drawn through the shader needs a call of its own.
    shader.setUniform("u_region", glm::vec4{region.origin, extent(region.size)});
    shader.setUniform("u_time", std::chrono::duration<float>{Clock::get().steadyTime() - startTime_}.count());
}

void Renderer::usePlainShader() {
    batch_->setShader(plainShader_);
    plainShading_ = true;
}

// Clipping

void Renderer::pushScissor(const Rect& world) {
    batch_->flush();
    // Already cut to the one before, so the last entry is the complete clip.
    target_.scissors.push_back(target_.scissors.back().intersection(world));
    applyScissor();
}

void Renderer::popScissor() {
    batch_->flush();
    // Pops must match pushes: the first entry is the design area, which `applyScissor` and
    // `fillTarget` rely on.
    target_.scissors.pop_back();
    applyScissor();
}

void Renderer::applyScissor() {
    (target_.scissors.size() > 1 ? glEnable : glDisable)(GL_SCISSOR_TEST);
    const Rect& world = target_.scissors.back();
    // An empty rectangle becomes one of zero pixels, which lets nothing through.
    setPixelArea(glScissor,
                 world.isEmpty() ? Rect{} : mapping(target_.scissors.front(), target_.viewport).bounds(world));
}

void Renderer::pushMask(const std::function<void()>& drawMask, bool inverted) {
    const int outside = target_.maskDepth++;
    const int inside = target_.maskDepth;
    // Only the outermost mask clears; a nested one would wipe the levels it builds on.
    if (outside == 0) glClear(GL_STENCIL_BUFFER_BIT);
    if (inverted) {
        // Raises everything, then lowers the shapes again. At the outermost level all pixels go
        // from 0 to 1 and the shapes back to 0, so drawing passes only outside them.
        stepStencil(outside, inside, [this] { fillTarget(); });
        stepStencil(inside, outside, drawMask);
    } else {
        stepStencil(outside, inside, drawMask);
    }
    applyMask();
}

void Renderer::popMask() {
    batch_->flush();
    const int inside = target_.maskDepth--;
    // Going from depth 2 to 1, pixels at 2 return to 1, so that they pass the outer mask again. At
    // depth 0 this is spared, as the next outermost mask clears the stencil.
    if (target_.maskDepth > 0) stepStencil(inside, target_.maskDepth, [this] { fillTarget(); });
    applyMask();
}

/// Under the shapes, moves the stencil values that are `from` to the neighbouring value `to`.
void Renderer::stepStencil(int from, int to, const std::function<void()>& drawShapes) {
    batch_->flush();
    glEnable(GL_STENCIL_TEST);
    // A pixel that has moved no longer equals `from`, so shapes that overlap count once.
    glStencilFunc(GL_EQUAL, from, ~0U);
    glStencilOp(GL_KEEP, GL_KEEP, to > from ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawingMask_ = true;
    drawShapes();
    // The shapes must reach GL before colour writes return, or they would show. The stencil
    // settings stay changed, so callers finish with `applyMask`.
    batch_->flush();
    drawingMask_ = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::applyMask() {
    (target_.maskDepth > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    // Only pixels inside every open mask have the full depth. Keeping the values lets ordinary
    // drawing leave the masks intact.
    glStencilFunc(GL_EQUAL, target_.maskDepth, ~0U);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::fillTarget() {
    // The colour does not matter, as `stepStencil` has colour writes off.
    fillRect(target_.scissors.front(), {}, Colour::white);
}

}  // namespace engine
