/*
 * Plans one job per drawing and one more for the collision shapes of the creatures together. The
 * drawings are parsed while planning, so a faulty one is reported there, and the jobs hold copies
 * of the rigs. A creature's job poses its rig for the loop and again for the portrait, while the
 * duel has just a loop. A creature's shape is filed under the name of its first frame, so both
 * must come from frameName.
 */
#include "fish/Fish.h"

#include <algorithm>

#include "core/Plist.h"
#include "fish/Outline.h"
#include "fish/Puppet.h"
#include "image/Atlas.h"

namespace bake {

namespace {

constexpr int portraitSide = 112;
constexpr int pixelsPerMetre = 32;
constexpr int fishCategory = 2;
constexpr int bulletsNetsAndExplosions = 4 | 8 | 16;

struct Creature {
    std::string source;
    std::string model;
    Rig rig;

    std::string frameName(int number) const { return fmt::format("fish_{}_{:02}", model, number); }
};

/// The game takes a frame's untrimmed size for the creature's, so the stage shrinks evenly to what the loop needs.
void cropAlike(std::vector<Image>& poses) {
    const int width = poses.front().width(), height = poses.front().height();
    int sides = width, ends = height;
    // The smallest margin found in any pose is cut from both opposite sides, which keeps the
    // stage's centre in the middle. On a stage 100 wide, something seen from 10 to 70 leaves
    // margins of 10 and 30, so 10 goes on either side and 80 remain.
    for (const Image& pose : poses) {
        const Rect seen = pose.visibleBounds();
        sides = std::min({sides, seen.x, width - seen.x - seen.width});
        ends = std::min({ends, seen.y, height - seen.y - seen.height});
    }
    // A margin of 0 means that a pose reaches the edge, where some of it may already be cut off.
    if (sides == 0 || ends == 0) fail("something swings too far out of the viewBox");
    for (Image& pose : poses) pose = pose.cropped({sides, ends, width - 2 * sides, height - 2 * ends});
}

Files bakeLoop(const Rig& rig, const std::string& plistPath, const std::function<std::string(int)>& frameName) {
    const Puppet puppet{rig, rig.scale};
    std::vector<Image> poses;
    poses.reserve(rig.frames);
    // Time 1 would repeat time 0, so it is left out: 16 frames end at 0.9375.
    for (int frame = 0; frame < rig.frames; ++frame) poses.push_back(puppet.pose(float(frame) / float(rig.frames)));
    cropAlike(poses);

    std::vector<Frame> frames;
    frames.reserve(poses.size() * rig.repeats);
    // Names count from 1 and run on through the repeats: with 16 frames and 2 repeats, frame 17
    // shows the first pose again.
    for (int frame = 0; frame < rig.frames * rig.repeats; ++frame)
        frames.push_back({frameName(frame + 1) + ".png", poses[frame % rig.frames]});
    return packAtlas(plistPath, frames);
}

/// Small fish are shown larger than life, yet smaller than the big ones.
Image portraitOf(const Rig& rig) {
    // A creature 60 pixels tall gets 80, and one of 300 would get 120 but is held at 108.
    const float span = std::clamp(70 + rig.size.y * rig.scale / 6, 0.f, portraitSide - 4.f);
    // This pose only serves to measure. The next one is drawn at the enlarged scale, since
    // stretching these pixels would blur them.
    const Rect lifeSize = Puppet{rig, rig.scale}.pose(0, rig.tilt).visibleBounds();
    const float enlargement = span / float(std::max(lifeSize.width, lifeSize.height));
    const Image pose = Puppet{rig, rig.scale * enlargement}.pose(0, rig.tilt);

    Rect seen = pose.visibleBounds();
    // Rounding may make the bounds larger than the span; the limit keeps the offsets of the paste
    // from going below zero.
    seen.width = std::min(seen.width, portraitSide);
    seen.height = std::min(seen.height, portraitSide);
    Image portrait{portraitSide, portraitSide};
    portrait.paste(pose.cropped(seen), (portraitSide - seen.width) / 2, (portraitSide - seen.height) / 2);
    return portrait;
}

Files bakePictures(const Creature& creature) {
    Files files = bakeLoop(creature.rig, fmt::format("animation/fish_{}.plist", creature.model),
                           [&](int number) { return creature.frameName(number); });
    files.push_back(
        portraitOf(creature.rig).encode(fmt::format("image/fish_encyclopedia_fish_{}.png", creature.model)));
    return files;
}

Plist bodyOf(const Rig& rig) {
    Plist::Array polygons;
    for (const Polygon& polygon : traceOutline(rig)) {
        Plist::Array corners;
        for (const glm::ivec2 corner : polygon) corners.emplace_back(plistPair(corner.x, corner.y));
        polygons.emplace_back(std::move(corners));
    }
    const Plist fixture = Plist::Dict{{"filter_categoryBits", fishCategory},
                                      {"filter_maskBits", bulletsNetsAndExplosions},
                                      {"filter_groupIndex", 0},
                                      {"friction", 0.0},
                                      {"density", 1.0},
                                      {"restitution", 0.0},
                                      {"isSensor", false},
                                      {"fixture_type", "POLYGON"},
                                      {"polygons", std::move(polygons)}};
    // Round brackets make an array of one fixture; braces would make one of the number 1 and the
    // fixture.
    return Plist::Dict{{"anchorpoint", plistPair(0.5, 0.5)}, {"fixtures", Plist::Array(1, fixture)}};
}

Files bakeShapes(const std::vector<Creature>& creatures) {
    Plist::Dict bodies;
    // The job's own source is the folder, so a failure has to name the drawing here.
    for (const Creature& creature : creatures)
        bodies.emplace_back(creature.frameName(1), blaming(creature.source, [&] { return bodyOf(creature.rig); }));
    const Plist shapes = Plist::Dict{{"metadata", Plist::Dict{{"format", 1}, {"ptm_ratio", pixelsPerMetre}}},
                                     {"bodies", std::move(bodies)}};
    return {{"animation/fishshapedef.plist", shapes.xml()}};
}

Files bakeDuel(const Rig& rig) {
    return bakeLoop(rig, "animation/vs.plist", [](int number) { return fmt::format("vs{}", number); });
}

std::string modelOf(const std::string& fileName) {
    constexpr size_t digits = 4;
    // Exactly four: "1234-name.svg" passes, while "12345-name.svg" has its first other character
    // at 5 and fails.
    if (fileName.find_first_not_of("0123456789") != digits) fail("the name must start with a model's four digits");
    return fileName.substr(0, digits);
}

}  // namespace

void planFish(Plan& plan) {
    const auto anatomyPath = plan.art() / "fish/anatomy.svg";
    if (!exists(anatomyPath)) return;
    const std::string anatomy = readFile(anatomyPath);
    const auto shared = blaming(anatomyPath, [&] { return Definitions{}.with(parseXml(anatomy).document_element()); });

    std::vector<Creature> creatures;
    std::string allRecipes;
    plan.forEachSource("fish", ".svg", [&](const std::filesystem::path& path) {
        if (path == anatomyPath) return;
        const std::string drawing = readFile(path);
        // The anatomy is part of each recipe, so a change to it bakes the creatures and the duel
        // again.
        const std::string recipe = path.filename().string() + drawing + anatomy;
        const Rig rig = Rig::read(parseXml(drawing).document_element(), shared);
        // The duel leaves before it joins the creatures, so its name needs no digits and it gets
        // no body.
        if (path.stem() == "vs") return plan.add({path, recipe, [rig] { return bakeDuel(rig); }});

        creatures.push_back({path, modelOf(path.filename()), rig});
        plan.add({path, recipe, [creature = creatures.back()] { return bakePictures(creature); }});
        allRecipes += recipe;
    });
    plan.add({anatomyPath.parent_path(), allRecipes, [creatures] { return bakeShapes(creatures); }});
}

}  // namespace bake
