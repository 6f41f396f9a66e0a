// Fish: their course, their life, their death and their blast.
#include "common/CommonGlobal.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Pictures.h"
#include "engine/render/Window.h"
#include "fish/FishProts.pb.h"
#include "room/ecs/World.h"
#include "room/entities/CollidableComponent.h"
#include "room/entities/Components.h"
#include "room/entities/EntityFactory.h"
#include "room/entities/Groups.h"
#include "room/entities/Heading.h"
#include "room/entities/ServerPoints.h"
#include "room/models/FishGameData.h"
#include "room/models/FishKinds.h"

using namespace engine;

namespace {

using Fish = EntityFactory::Fish;

/// Pixels a second, for a fish that its route gives no pace.
constexpr double idleSpeed = 100;

bool endsALeg(const Fish& fish, int index) {
    // A leg ends at a point that has another before it: with three points, at 1 and 2 but not at
    // 0.
    return index >= 1 && index < fish.routes_size();
}

Vec2 routePoint(const Fish& fish, int index) {
    return {fish.routes(index).x(), fish.routes(index).y()};
}

Vec2 legTo(const Fish& fish, int index) {
    return routePoint(fish, index) - routePoint(fish, index - 1);
}

/// On a leg without length a fish would have no heading, and would never leave the table.
bool canSwim(const Fish& fish, int index) {
    for (int i = 0; i < fish.routes_size(); ++i) {
        if (!isFinite(routePoint(fish, i))) return false;
    }
    // `isnormal` refuses a length of zero as well as one that is infinite or not a number. A route
    // of a single point has no leg and is let through: such a fish gets the default start, heading
    // 0 and the idle speed.
    return endsALeg(fish, index) ? std::isnormal(glm::length(legTo(fish, index))) : fish.routes_size() > 0;
}

/// Null for a model that has no frames.
Picture* firstFrame(int modelId) {
    const bool animated = FishGameData::getInstance()->frames[modelId].frameCount > 0;
    return animated && modelId != AnimateFrameConfig::vsKey
               ? Pictures::get().frame(formatted("fish_%04d_01.png", modelId))
               : nullptr;
}

void addShadow(Sprite& fish) {
    // The shadow is the fish's own picture in black, a child of its sprite, set 30 to the left and
    // 15 down and drawn behind it. The tag lets other code find it among the children.
    auto* shadow =
        fish.add(Sprite::create(fish.picture()),
                 {.at = fish.centre() - Vec2{30, 15}, .z = -1, .tag = RenderComponent::shadowTag, .opacity = 50});
    shadow->setColour(Colour::black);
}

Action swimming(int modelId) {
    const AnimateFrameConfig& frames = FishGameData::getInstance()->frames;
    // These two models differ only in being logged; the animation is fetched in the same way for
    // all.
    if (modelId == fishModel::bomb || modelId == fishModel::lightning) {
        logLine("total_time :%f frame_count:%ld", frames[modelId].totalTime, frames[modelId].frameCount);
    }
    return frames.fishAnimation(modelId);
}

void labelFish(ecs::Entity& entity, const Fish& fish) {
    const std::string group = std::to_string(fish.mid());
    const std::string tag = std::to_string(fish.fid());
    logLine("fishTag1200mid====%d", fish.mid());
    logLine("fishTag1201====%s", group);
    // The group is the model's id and the tag the fish's own, both in decimal, since
    // `group::isFish` judges a group by its number.
    entity.setGroup(group);
    logLine("fishTag1101====%d", fish.fid());
    logLine("fishTag110====%s", tag);
    entity.setTag(tag);
    entity.addComponent<DataComponent>(fish.fid(), fish.mid());
}

}  // namespace

int EntityFactory::getFirstTargetIndex(const Fish& fish, std::int64_t now) {
    // Before the first point's time the fish already makes for point 1. An empty route gives 1
    // too, which `endsALeg` then turns down.
    if (fish.routes_size() == 0 || fish.routes(0).millistime() > now) return 1;
    for (int index = 1; index < fish.routes_size(); ++index) {
        // With times 1000, 2000 and 3000, a clock at 1500 gives 1 and one at 2000 gives 2, as a
        // point whose time has come counts as passed. From 3000 on the loop finds none, and the
        // last point is the target.
        if (fish.routes(index).millistime() > now) return index;
    }
    return fish.routes_size() - 1;
}

Vec2 EntityFactory::getStartPoint(const Fish& fish, int index) {
    // This is where the leg begins, not where the fish would be by now; `getSpeed` makes up for
    // the difference.
    return endsALeg(fish, index) ? routePoint(fish, index - 1) : Vec2{};
}

float EntityFactory::getStartAngle(const Fish& fish, int index) {
    return endsALeg(fish, index) ? headingOf(legTo(fish, index)) : 0;
}

double EntityFactory::getSpeed(const Fish& fish, std::int64_t now, int index) {
    // Both times become doubles before the subtraction, so that times far apart cannot overflow an
    // integer.
    const double millisLeft =
        endsALeg(fish, index) ? static_cast<double>(fish.routes(index).millistime()) - static_cast<double>(now) : 0;
    // The whole leg is spread over the time that is left, so a fish that appears late swims faster
    // and still arrives on time. A leg of 300 pixels with 1500 milliseconds left gives 200 pixels
    // a second. With no time left, the idle speed avoids a division by zero or a negative pace.
    const double speed = millisLeft > 0 ? glm::length(legTo(fish, index)) / millisLeft * 1000 : idleSpeed;
    logLine("speed: %f", speed);
    logLine("----------------");
    return speed;
}

std::vector<PathPoint> EntityFactory::getPathMap(const Fish& fish) {
    std::vector<PathPoint> path;
    // The order of the route is kept, so an index found in the route holds for the path as well.
    for (const auto& route : fish.routes()) path.push_back({route.x(), route.y(), route.millistime()});
    return path;
}

void EntityFactory::createFish(const Fish& received) {
    // The route is cut first because cutting moves both points and times; the target, the speed
    // and the path must all come from the same cut route.
    const Fish fish = withinReach(received);
    const std::int64_t now = CommonGlobal::getInstance()->getCurrentServerTime();
    const int target = getFirstTargetIndex(fish, now);
    // Both refusals come before `spawn`, so that a fish left out leaves no half-made entity in the
    // world.
    if (!canSwim(fish, target)) return logLine("fish %d left out: its route leads nowhere", fish.fid());
    Picture* picture = firstFrame(fish.mid());
    if (!picture) return logLine("fish %d left out: model %d has no frames", fish.fid(), fish.mid());

    const Vec2 start = getStartPoint(fish, target);
    ecs::Entity& entity = spawn(start, getStartAngle(fish, target), static_cast<float>(getSpeed(fish, now, target)));
    labelFish(entity, fish);
    entity.addComponent<FishPathComponent>(getPathMap(fish), target);

    auto* sprite = Sprite::create(picture);
    if (showsEffects()) addShadow(*sprite);
    entity.addComponent<RenderComponent>(sprite);
    entity.addComponent<AnimateComponent>(swimming(fish.mid()), AnimateComponent::repeat);

    constexpr physics::Role role{physics::fish, physics::bullet | physics::net};
    auto& outline = entity.addComponent<CollidableComponent>(physics::box(picture->size), role);
    // The frame's name without its ending: model 1200 gives fish_1200_01. The box above is the
    // outline to use when the shape cache has no finer one.
    outline.name = formatted("fish_%04d_01", fish.mid());

    // The margin is the picture's longer side. For a picture of 200 by 80, a start at x = -150
    // still counts as inside and gets 1, while one at x = -250 gets 2.
    const bool startsOutside = BoundaryCheckComponent::isOutside(start, picture->size, windowSize());
    entity.addComponent<BoundaryCheckComponent>(startsOutside ? 2 : 1);
}

void EntityFactory::createDyingFish(int modelId, Vec2 at, float angle, Vec2 anchor) {
    const FishGameData& data = *FishGameData::getInstance();
    // A dying fish is drawn with the frames that its model names, which need not bear the model's
    // own number.
    const int pictureId = data.fishes[modelId].reslId;
    Picture* picture = firstFrame(pictureId);
    if (!picture) return logLine("dying fish left out: model %d has no frames", modelId);

    // It gets no outline and no `DataComponent`: it is there to be seen, and cannot be hit again.
    ecs::Entity& entity = spawn(at, angle);
    entity.addComponent<RenderComponent>(Sprite::create(picture)).sprite->setAnchorPoint(anchor);
    const Action thrashing = act::repeat(5, data.frames.fishAnimation(pictureId, 2));
    entity.addComponent<AnimateComponent>(act::together(thrashing, act::fadeOut(1.5)), AnimateComponent::removeOnEnd);
}

void EntityFactory::createExplosion(std::int64_t playerId, int fishId, int modelId, Vec2 at) {
    const double share = FishGameData::getInstance()->fishes[modelId].explosion;
    // Besides sparing models that do not explode, this keeps the division by the share below from
    // meeting a zero.
    if (share <= 0) return;

    // The screen is cut into upright bands of that share of its width, and the one that holds the bomb blows up.
    const Size window = windowSize();
    // With a share of 0.25 and a window 1000 wide, a bomb at x = 600 gives 2.4, cut to 2, so the
    // centre is 0.625 and the band runs from 500 to 750. A bomb less than one band beyond the left
    // edge is cut to 0 and falls in the first band.
    const double centre = share * (std::trunc(at.x / window.width / share) + 0.5);
    const Size band{share * window.width, window.height};
    logLine("fishbomb_area %f", share);
    logLine("explosion X percent :%f", centre);
    logLine("explosion width: %f", band.width);

    ecs::Entity& entity = spawnSensor(group::explosion, window.at({centre, 0.5}));
    entity.addComponent<CollidableComponent>(physics::box(band),
                                             physics::Role{physics::explosion, physics::fish, true});
    // The entity stands at the middle of the band, so the place where the bomb died has to be
    // carried separately.
    entity.addComponent<DataComponent>(playerId, fishId, modelId, at);
}
