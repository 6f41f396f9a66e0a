// Counts the pixels that GL is asked to fill while it lives, and how they fall into the 64 x 64 tiles in which the
// software rasteriser shares out its work, since the busiest tile sets the time of a frame. Each quad counts the pixels
// of what it is drawn into, the window or a canvas, whose tiles are counted as the window's. Whoever wants the figures
// of some frames owns one for as long as they are drawn.
#pragma once

#include <sigc++/connection.h>
#include <vector>

#include "engine/core/Geometry.h"

class FilledPixels {
public:
    static constexpr int tileSide = 64;

    FilledPixels();
    FilledPixels(const FilledPixels&) = delete;
    FilledPixels& operator=(const FilledPixels&) = delete;
    ~FilledPixels();

    /// Forgets what has been counted.
    void restart();

    double total() const { return total_; }
    double busiestTile() const;
    /// The total over the pixels of the window.
    double overdraw() const;
    long quads() const { return quads_; }

private:
    void fill(const std::array<engine::Vec2, 3>& triangle);

    sigc::connection listener_;
    glm::ivec2 window_;
    glm::ivec2 tiles_;
    std::vector<double> perTile_;
    double total_ = 0;
    long quads_ = 0;
};
