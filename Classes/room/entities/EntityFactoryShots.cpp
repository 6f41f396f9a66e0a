// Shots: the bullet, the net that catches and the net that is seen.
#include "common/CommonGlobal.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Pictures.h"
#include "room/ecs/World.h"
#include "room/entities/CollidableComponent.h"
#include "room/entities/Components.h"
#include "room/entities/EntityFactory.h"
#include "room/entities/Groups.h"
#include "room/entities/Heading.h"
#include "room/models/FishGameData.h"

using namespace engine;

namespace {

/// From the cannon's pivot to where its bullet appears.
constexpr float barrelLength = 103;
// Frames are numbered from 1, so a bullet flickers through 1 to 4.
constexpr int bulletFrames = 4;
constexpr float bulletFrameTime = 0.1F;
constexpr int netOpacity = 160;
constexpr int maxParticleFiles = 30;

bool isOwn(std::int64_t playerId) {
    return playerId == CommonGlobal::getInstance()->getLoginProt().player_id;
}

/// The number in a frame's name that tells the player's own colours from the other seats'.
int livery(std::int64_t playerId) {
    return isOwn(playerId) ? 1 : 2;
}

Picture* bulletFrame(const BulletModel& model, std::int64_t playerId, int frame) {
    // A `reslId` of "shot" gives shot_01_03.png for the third frame of the player's own bullet,
    // and shot_02_03.png for another seat's.
    return Pictures::get().frame(formatted("%s_%02d_%02d.png", model.reslId, livery(playerId), frame));
}

Action flickering(const BulletModel& model, std::int64_t playerId) {
    std::vector<Retained<Picture>> frames;
    for (int frame = 1; frame <= bulletFrames; ++frame) frames.emplace_back(bulletFrame(model, playerId, frame));
    return act::animate(std::move(frames), bulletFrameTime);
}

/// The front half of the picture without its glow; never so thin that Box2D would refuse it.
b2PolygonShape noseOf(Size picture) {
    // A picture of 60 by 80 gives a base 50 wide and a length of 29. The base lies across the
    // body's origin and the nose points along y, narrowing to two thirds of the base. The lower
    // limits matter for small pictures, where the subtraction could reach zero or less.
    const float base = std::max(picture.width - 10, 2.F);
    const float length = std::max(picture.height / 2 - 11, 2.F);
    const std::array corners{physics::toMetres({-base / 2, 0}), physics::toMetres({base / 2, 0}),
                             physics::toMetres({base / 3, length}), physics::toMetres({-base / 3, length})};
    b2PolygonShape nose;
    nose.Set(corners.data(), corners.size());
    return nose;
}

Action netOpening(float scale) {
    // For a scale of 1 the net goes to 1, back to 0.9 and out to 1.05, rests there, then fades
    // while it shrinks to 0.1. All steps are multiples of the scale, so nets of every size move
    // alike.
    return act::sequence(act::scaleTo(0.08F, scale), act::scaleTo(0.09F, scale * 0.9F),
                         act::scaleTo(0.1F, scale * 1.05F), act::delay(0.13F),
                         act::together(act::fadeOut(0.25F), act::scaleTo(0.2F, scale * 0.1F), act::delay(0.8F)));
}

}  // namespace

const BulletModel& EntityFactory::bulletModelOf(std::int64_t playerId, int level) const {
    const FishGameData& data = *FishGameData::getInstance();
    const auto worn = skins_->find(playerId);
    // A player without an entry, or with a skin that the cannons do not know, gets the plain one.
    // The skins are looked up at each call, so a change in the map shows from the next shot on.
    const int skin = worn != skins_->end() && data.cannons.contains(worn->second) ? worn->second : plainSkin;
    return data.bullets[data.cannons[skin][level].bulletId];
}

void EntityFactory::addParticles(RenderComponent& render, const std::string& effect, bool logsPaths) {
    if (!showsEffects()) return;
    // Files are numbered from 01 without gaps: when 01, 02 and 04 exist, the search ends at 03 and
    // only the first two are added.
    for (int number = 1; number <= maxParticleFiles; ++number) {
        const std::string file = formatted("particles/%s/%s_%02d.plist", effect, effect, number);
        if (logsPaths) logLine("bulletefc :%s", file);
        // A new name enters the map as false and is looked up on the disk just once. Absence is
        // remembered too, so a file added later goes unnoticed for as long as this factory lives.
        const auto [exists, isNew] = particleFileExists_.try_emplace(file);
        if (isNew) exists->second = Files::get().exists(file);
        if (!exists->second) return;
        render.addParticle(file);
    }
}

bool EntityFactory::createBullet(std::int64_t playerId, int level, Vec2 target, Vec2 pivot) {
    // The difference is finite only if both points are, so one test covers the two. A target on
    // the pivot itself passes, and `headingOf` then sends the bullet straight up.
    if (!isFinite(target - pivot)) {
        logLine("bullet left out: it is aimed at no point");
        return false;
    }
    const BulletModel& model = bulletModelOf(playerId, level);
    // The first frame stands for the whole model: without it no entity is made, and the caller
    // learns of it by the false returned.
    Picture* picture = model.reslId.empty() ? nullptr : bulletFrame(model, playerId, 1);
    if (!picture) {
        logLine("bullet left out: cannon level %d has none to show", level);
        return false;
    }

    const float heading = headingOf(target - pivot);
    // With the pivot at (500, 0) and the target at (500, 300), the heading is 90 and the bullet
    // starts at (500, 103).
    const Vec2 start = pivot + directionOf(heading) * barrelLength;
    ecs::Entity& bullet = spawn(start, heading, model.speed);
    // `group::countBullets` finds bullets by this number, and their owner by the id in the
    // `DataComponent` added below.
    bullet.setGroup(std::to_string(model.id));
    auto& render = bullet.addComponent<RenderComponent>(Sprite::create(picture));
    addParticles(render, isOwn(playerId) ? model.mybulleteffect : model.otherbulleteffect, false);
    bullet.addComponent<AnimateComponent>(flickering(model, playerId), AnimateComponent::repeat);
    constexpr physics::Role role{physics::bullet, physics::wall | physics::fish};
    // The flight counts as tried up to the muzzle. Left at its default, the first stretch to try
    // would begin at (0, 0) and could cross fish far from the shot.
    bullet.addComponent<CollidableComponent>(noseOf(picture->size), role).triedUpTo = start;
    bullet.addComponent<DataComponent>(playerId, level);
    return true;
}

void EntityFactory::createNet(std::int64_t playerId, int level, Vec2 at) {
    b2CircleShape circle;
    // `rang` is a radius in pixels and Box2D wants metres: 64 becomes 2.
    circle.m_radius = bulletModelOf(playerId, level).rang / physics::pixelsPerMetre;

    ecs::Entity& net = spawnSensor(group::net, at);
    net.addComponent<CollidableComponent>(circle, physics::Role{physics::net, physics::fish, true});
    net.addComponent<DataComponent>(playerId, level);
}

void EntityFactory::createDyingNet(std::int64_t playerId, int level, Vec2 at) {
    const BulletModel& model = bulletModelOf(playerId, level);
    Picture* picture =
        model.netId.empty() ? nullptr : Pictures::get().frame(formatted("%s_%02d.png", model.netId, livery(playerId)));
    if (!picture) return logLine("net left out: cannon level %d has none to show", level);

    // This makes the picture as wide as the catching circle of `createNet`. With a `rang` of 80
    // and a picture 200 wide the scale is 0.8, which shows it 160 wide.
    const float scale = 2 * model.rang / picture->size.width;
    auto* sprite = Sprite::create(picture);
    sprite->place({.scale = scale, .opacity = netOpacity});
    sprite->setBlend(Blend::additive);

    ecs::Entity& net = spawn(at, 0);
    // A group apart from the catching net's, and no outline: this net is only seen and touches
    // nothing.
    net.setGroup(group::dyingNet);
    auto& render = net.addComponent<RenderComponent>(sprite);
    addParticles(render, isOwn(playerId) ? model.myconnoneffect : model.otherconnoneffect, true);
    net.addComponent<AnimateComponent>(netOpening(scale), AnimateComponent::removeOnEnd);
    net.addComponent<DataComponent>(playerId, level);
}
