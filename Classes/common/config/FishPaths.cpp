/*
 * Reads swimming paths from XML, one list of points for each path element. A formation file adds
 * the fish, its count, speed and start time, and from the fish's picture a passing time is worked
 * out. Both readers parse the new file before they drop the old paths, so a failed load leaves the
 * earlier ones in place.
 */
#include "common/config/FishPaths.h"

#include "common/config/ConfigFiles.h"
#include "engine/core/Log.h"
#include "engine/render/Pictures.h"

namespace {

std::vector<engine::Vec2> pointsOf(pugi::xml_node path) {
    std::vector<engine::Vec2> points;
    for (const pugi::xml_node point : path) {
        points.emplace_back(point.attribute("x").as_float(), point.attribute("y").as_float());
    }
    return points;
}

float passingTimeOf(const FishSquareConfig::Path& path) {
    const auto* frame = engine::Pictures::get().frame(engine::formatted("fish_%04d_01.png", path.fish_id));
    // The picture's height serves as the fish's length: 120 high at speed 60 takes 2 seconds. The
    // value is computed once, during init(), so the fish pictures have to be loaded by then.
    return frame && path.speed != 0 ? frame->size.height / path.speed : 0;
}

}  // namespace

bool FishPathConfig::init() {
    pugi::xml_document document;
    if (!loadXmlByFileName(document, "configs/fishpath.xml")) return false;

    paths_.clear();
    for (const pugi::xml_node path : document.child("Paths")) paths_.push_back(pointsOf(path));
    return true;
}

bool FishSquareConfig::init(std::string_view file) {
    pugi::xml_document document;
    if (!loadXmlByFileName(document, file)) return false;

    // This also resets the total time, so it has to come before that is read.
    clean();
    const pugi::xml_node root = document.child("Paths");
    totalTime_ = root.attribute("total_time").as_float();
    for (const pugi::xml_node element : root) {
        Path path{.points = pointsOf(element),
                  .fish_id = element.attribute("fish_id").as_int(),
                  .numcount = element.attribute("numcount").as_int(),
                  .speed = element.attribute("speed").as_float(),
                  .start_time = element.attribute("start_time").as_float()};
        path.passingTime = passingTimeOf(path);
        // The size before the path is appended is the index it is about to get.
        for (std::size_t i = 0; i < path.points.size(); ++i) engine::logLine(" pathid : %d ", paths_.size());
        paths_.push_back(std::move(path));
    }
    engine::logLine("total_time:%f", totalTime_);
    return true;
}
