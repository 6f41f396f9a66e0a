// Swimming paths that are kept in files: those of single fish, and those of a formation. Whoever wants them owns one.
// Paths and their points are numbered from 0 in file order.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

class FishPathConfig {
public:
    bool init();

    const std::vector<std::vector<engine::Vec2>>& paths() const { return paths_; }

private:
    std::vector<std::vector<engine::Vec2>> paths_;
};

class FishSquareConfig {
public:
    struct Path {
        std::vector<engine::Vec2> points;
        int fish_id = 0;
        /// How many fish follow the path.
        int numcount = 0;
        float speed = 0;
        float start_time = 0;
        /// The seconds in which one of them swims its own length; 0 when it has no picture or no speed.
        float passingTime = 0;
        bool started = false;
    };

    bool init(std::string_view file);
    void clean() { *this = {}; }

    const std::vector<Path>& paths() const { return paths_; }
    float getTotalTime() const { return totalTime_; }

private:
    std::vector<Path> paths_;
    float totalTime_ = 0;
};
