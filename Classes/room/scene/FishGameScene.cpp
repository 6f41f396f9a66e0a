/*
 * Sets up one fishing table, runs its frames and tears it down. `init` claims the shared tables
 * and the entity factory, builds the world, the play layer, the HUD and the systems, and then
 * feeds in the seats and fish that came with the table. After that `update` runs the systems in a
 * fixed order, and what the collision system has gathered in `hitMap_` and `bombMap_` goes to the
 * server in the same frame. `current_` marks the one scene that holds the shared instances, and
 * the destructor releases them for that scene alone.
 */
#include "room/scene/FishGameScene.h"

#include <fmt/ranges.h>
#include <cstdlib>

#include "GameApplication.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "Utils/bridge/BridgeUtils.h"
#include "activity/CVipTipsLayer.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"
#include "engine/core/Notifications.h"
#include "lobby/notices/CMsgManage.h"
#include "room/ecs/World.h"
#include "room/entities/Components.h"
#include "room/entities/EntityFactory.h"
#include "room/hud/GameUILayer.h"
#include "room/systems/AnimateSystem.h"
#include "room/systems/BoundaryCheckSystem.h"
#include "room/systems/CollidDetectionSystem.h"
#include "room/systems/FollowPathSystem.h"
#include "room/systems/InputSystem.h"
#include "room/systems/MovementSystem.h"
#include "room/systems/RenderSystem.h"
#include "room/table/FishGameLayer.h"

namespace {

/// The server's ids of the fish, as a JSON array.
std::string idsOf(const FishGameData::TouchedFish& fishes) {
    // The map's key is the client's own number for the fish, so the server's id has to come from
    // the component. Fish with the ids 12 and 15 give "[12,15]", and no fish give "[]".
    std::vector<std::int64_t> ids;
    for (const auto& [uniqueId, fish] : fishes) ids.push_back(fish->getComponent<DataComponent>()->id);
    return fmt::format("[{}]", fmt::join(ids, ","));
}

// Runs the systems one after another in the order of the template arguments.
template <class... Systems>
void process(const ecs::SystemManager& systems) {
    (systems.getSystem<Systems>()->process(), ...);
}

}  // namespace

FishGameScene::FishGameScene(prot::EnterTableProt table) : tableState_(std::move(table)) {}

FishGameScene::~FishGameScene() {
    // A scene whose `init` returned false must not close the instances that another scene still
    // uses.
    if (current_ != this) return;
    current_ = nullptr;
    // Reset by hand, because as a member the world would outlive the factory and the tables that
    // are closed below.
    world_.reset();
    EntityFactory::closeInstance();
    FishGameData::closeInstance();
    BridgeUtils::getInstance()->setInGameState(false);
}

bool FishGameScene::init() {
    logLine("system time: %lld", CommonGlobal::getInstance()->getSystemTime());
    // Refused before anything is claimed, so the destructor of a refused scene has nothing to
    // undo.
    if (current_ || !FishGameData::getInstance()) return false;
    current_ = this;
    FishGameData::getInstance()->roomId = tableState_.roomid();
    BridgeUtils::getInstance()->setInGameState(true);
    // Seeds `lrand48`, which picks among the sounds of dying fish.
    srand48(CommonGlobal::getInstance()->getSystemTime());

    world_ = std::make_unique<ecs::World>();
    EntityFactory::getInstance()->init(*world_, tableState_.roomid(), skinMap_);
    playLayer_ = add(FishGameLayer::create(world_.get(), tableState_), {.tag = playLayerTag});
    hud_ = add(GameUILayer::create(tableState_.forzengold()), {.tag = hudTag});
    hud_->ShowUIMode(tableState_.roomtype());
    playLayer_->setGameUILayer(hud_);
    addSystems();
    // The seats go to the play layer and the fish through the factory, so both have to be ready by
    // now.
    initEnterRoom();

    // The message handlers use the play layer and the HUD without a null check, so listening
    // starts once both exist.
    listen();
    scheduleUpdate();
    FishSocketUtil::getInstance()->completeloadingscene();
    CMsgManage::getInstance()->startNotice(this);
    return true;
}

// The order here does not decide the order of running: `update` names the systems that it runs
// itself. The render and animate systems need the play layer, which must exist before this is
// called.
void FishGameScene::addSystems() {
    ecs::SystemManager& systems = world_->getSystemManager();
    systems.setSystem<MovementSystem>();
    systems.setSystem<RenderSystem>(*playLayer_);
    systems.setSystem<CollidDetectionSystem>(hitMap_, bombMap_);
    systems.setSystem<BoundaryCheckSystem>();
    systems.setSystem<AnimateSystem>(*playLayer_);
    systems.setSystem<FollowPathSystem>();
    playLayer_->setInputDelegate(&systems.setSystem<InputSystem>());
    systems.initializeAll();
}

void FishGameScene::initEnterRoom() {
    // The clock comes from the table itself, so it is right before the first heartbeat.
    CommonGlobal::getInstance()->setCurrentServerTime(tableState_.servermillistime());
    // The map holds all the seats before the play layer hears of the first. `emplace` keeps the
    // first of two records for one seat.
    for (const prot::PlayerSeat& player : tableState_.seats()) seatMap_.emplace(player.seatnumber(), player);
    for (const prot::PlayerSeat& player : tableState_.seats())
        playLayer_->updatePlayerSeat(player.seatnumber(), player);
    // These fish are made without the test of `createUnlessPast`, which applies to fish that
    // arrive later.
    for (const prot::Fish& fish : tableState_.fishes()) EntityFactory::getInstance()->createFish(fish);
}

/// From now and not from going on stage: the server's next messages may come in the same frame as the table.
void FishGameScene::listen() {
    // The scene is `sigc::trackable`, so these connections end with it and need no disconnecting.
    auto* hub = CommonMsgHandler::sharedMsgHandler();
    hub->onSocketEvent.connect(sigc::mem_fun(*this, &FishGameScene::getEventObject));
    hub->onHttpReply.connect(sigc::mem_fun(*this, &FishGameScene::didGetHttpData));
    Notifications::get().named(NF_ENTER_BACKGROUND).connect(sigc::mem_fun(*this, &FishGameScene::didEnterBackground));
}

void FishGameScene::onEnter() {
    CommonScene::onEnter();
    if (CommonGlobal::getInstance()->getCurrentRoom().type == Game::vipRoom) {
        add(CVipTipsLayer::create(), {.z = ui::z::page});
    }
}

void FishGameScene::update(float dt) {
    // The world's frame and its time step are set before any system runs. Collision comes last, so
    // it works on this frame's positions, and the two reports follow it directly.
    world_->loopStart();
    world_->setDelta(dt);
    process<MovementSystem, RenderSystem, AnimateSystem, BoundaryCheckSystem, CollidDetectionSystem>(
        world_->getSystemManager());
    reportHits();
    reportExplosions();
}

/// Every client reports its own nets and the robots'.
void FishGameScene::reportHits() {
    auto* server = FishSocketUtil::getInstance();
    // The exchange leaves `hitMap_` empty for the next frame, so no touch is reported twice.
    for (const auto& [playerId, nets] : std::exchange(hitMap_, {})) {
        if (playerId == CommonGlobal::getInstance()->getLoginProt().player_id) {
            server->hits(nets.connonLevel, idsOf(nets.fishes));
        }
        // A robot's report names the robot, while the player's own carries the cannon level
        // instead. Nets of other human players match neither test and are dropped here, as their
        // own clients report them.
        for (const auto& [number, player] : seatMap_) {
            if (player.npc() && player.playerid() == playerId) server->robotHits(playerId, idsOf(nets.fishes));
        }
    }
}

void FishGameScene::reportExplosions() {
    for (const auto& [playerId, bomb] : std::exchange(bombMap_, {})) {
        // The lightning runs from the blast's centre to where each struck fish is in this frame.
        std::vector<Vec2> struck;
        for (const auto& [uniqueId, fish] : bomb.fishes)
            struck.push_back(fish->getComponent<PositionComponent>()->point());
        playLayer_->strikeLightning({bomb.x, bomb.y}, struck);
        FishSocketUtil::getInstance()->explosion_hits(bomb.fishId, idsOf(bomb.fishes));
    }
}
