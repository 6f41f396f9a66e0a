/*
 * Adds up the area of each quad that onQuadFilled announces, by cutting its two triangles at the
 * edges of the tiles that their bounding boxes touch. The constructor fixes the window size and
 * the tile grid, then connects the listener that passes each quad to `fill`. The sums are exact
 * areas and not counted samples, so they can have fractions.
 */
#include "support/FilledPixels.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Batch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

using namespace engine;

// The division rounds up, so a partly covered last tile counts: a window 100 pixels wide gets (100
// + 63) / 64 = 2 columns.
FilledPixels::FilledPixels()
    : window_(glm::round(Vec2{Window::get().pixelSize().width, Window::get().pixelSize().height})),
      tiles_((window_ + tileSide - 1) / tileSide),
      perTile_(static_cast<std::size_t>(tiles_.x * tiles_.y)) {
    listener_ = onQuadFilled().connect([this](const Quad& quad, const Picture&) {
        ++quads_;
        // At the pixels of what it is drawn into, as GL cuts it into triangles.
        const Vec2 density = Renderer::get().density();
        fill({quad[0].position * density, quad[1].position * density, quad[2].position * density});
        fill({quad[0].position * density, quad[2].position * density, quad[3].position * density});
    });
}

FilledPixels::~FilledPixels() {
    // The listener holds `this`, so it has to go before the members do.
    listener_.disconnect();
}

void FilledPixels::restart() {
    std::ranges::fill(perTile_, 0);
    total_ = 0;
    quads_ = 0;
}

double FilledPixels::busiestTile() const {
    return std::ranges::max(perTile_);
}

double FilledPixels::overdraw() const {
    // 2.0 means as much area as two full windows.
    return total_ / (static_cast<double>(window_.x) * window_.y);
}

void FilledPixels::fill(const std::array<Vec2, 3>& triangle) {
    const Vec2 low = glm::min(glm::min(triangle[0], triangle[1]), triangle[2]);
    const Vec2 high = glm::max(glm::max(triangle[0], triangle[1]), triangle[2]);
    // The clamp keeps the indices inside perTile_ for a triangle that reaches past the window; the
    // cuts below then drop what lies outside.
    const glm::ivec2 first = glm::clamp(glm::ivec2{glm::floor(low / float{tileSide})}, {0, 0}, tiles_ - 1);
    const glm::ivec2 last = glm::clamp(glm::ivec2{glm::floor(high / float{tileSide})}, {0, 0}, tiles_ - 1);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Vec2 corner{column * tileSide, row * tileSide};
            const Vec2 end = glm::min(corner + float{tileSide}, Vec2{window_});
            Polygon piece{triangle.begin(), triangle.end()};
            for (int axis = 0; axis < 2 && !piece.empty(); ++axis) {
                Vec2 along{};
                along[axis] = 1;
                // Two half-planes for each axis: in column 1 they are -x <= -64 and x <= 128, the
                // latter less where the window ends sooner.
                piece = clipped(clipped(piece, -along, -corner[axis]), along, end[axis]);
            }
            if (piece.size() < 3) continue;
            const double area = areaOf(piece);
            perTile_[static_cast<std::size_t>(row) * static_cast<std::size_t>(tiles_.x) +
                     static_cast<std::size_t>(column)] += area;
            total_ += area;
        }
    }
}
