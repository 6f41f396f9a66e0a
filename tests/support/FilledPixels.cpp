#include "support/FilledPixels.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Batch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

using namespace engine;

namespace {

using Polygon = std::vector<Vec2>;

/// Keeps the part of a convex polygon on the side of the line x[axis] = edge where `inside` holds.
Polygon clipped(const Polygon& polygon, int axis, float edge, bool keepBelow) {
    Polygon kept;
    const auto inside = [&](Vec2 point) { return keepBelow ? point[axis] <= edge : point[axis] >= edge; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& from = polygon[i];
        const Vec2& to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) kept.push_back(from);
        if (inside(from) != inside(to))
            kept.push_back(from + (to - from) * ((edge - from[axis]) / (to[axis] - from[axis])));
    }
    return kept;
}

double areaOf(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& from = polygon[i];
        const Vec2& to = polygon[(i + 1) % polygon.size()];
        twice += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

FilledPixels::FilledPixels()
    : density_(Renderer::get().density()),
      window_(glm::round(Vec2{Window::get().pixelSize().width, Window::get().pixelSize().height})),
      tiles_((window_ + tileSide - 1) / tileSide),
      perTile_(static_cast<std::size_t>(tiles_.x * tiles_.y)) {
    listener_ = onQuadFilled().connect([this](const Quad& quad, const Picture&) {
        ++quads_;
        // As GL cuts it into triangles.
        fill({quad[0].position * density_, quad[1].position * density_, quad[2].position * density_});
        fill({quad[0].position * density_, quad[2].position * density_, quad[3].position * density_});
    });
}

FilledPixels::~FilledPixels() {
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
    return total_ / (static_cast<double>(window_.x) * window_.y);
}

void FilledPixels::fill(const std::array<Vec2, 3>& triangle) {
    const Vec2 low = glm::min(glm::min(triangle[0], triangle[1]), triangle[2]);
    const Vec2 high = glm::max(glm::max(triangle[0], triangle[1]), triangle[2]);
    const glm::ivec2 first = glm::clamp(glm::ivec2{glm::floor(low / float{tileSide})}, {0, 0}, tiles_ - 1);
    const glm::ivec2 last = glm::clamp(glm::ivec2{glm::floor(high / float{tileSide})}, {0, 0}, tiles_ - 1);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Vec2 corner{column * tileSide, row * tileSide};
            const Vec2 end = glm::min(corner + float{tileSide}, Vec2{window_});
            Polygon piece{triangle.begin(), triangle.end()};
            for (int axis = 0; axis < 2 && !piece.empty(); ++axis) {
                piece = clipped(clipped(piece, axis, corner[axis], false), axis, end[axis], true);
            }
            if (piece.size() < 3) continue;
            const double area = areaOf(piece);
            perTile_[static_cast<std::size_t>(row) * static_cast<std::size_t>(tiles_.x) +
                     static_cast<std::size_t>(column)] += area;
            total_ += area;
        }
    }
}
