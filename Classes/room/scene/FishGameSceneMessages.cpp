// What `FishGameScene` does with the game server's messages.
#include <cstdlib>

#include "Utils/AudioManager.h"
#include "Utils/Numbers.h"
#include "Utils/SocketUtil/SocketCmdType.h"
#include "common/CommonGlobal.h"
#include "kits/analytics/TalkingData.h"
#include "proxy/PopupLayerFactories.h"
#include "room/ecs/World.h"
#include "room/entities/Components.h"
#include "room/entities/EntityFactory.h"
#include "room/entities/ServerPoints.h"
#include "room/hud/GameTaskLayer.h"
#include "room/hud/GameUILayer.h"
#include "room/hud/LevelUpLayer.h"
#include "room/match/IntroduceLayer.h"
#include "room/match/MatchRankLayer.h"
#include "room/models/FishKinds.h"
#include "room/scene/FishGameScene.h"
#include "room/systems/FollowPathSystem.h"
#include "room/systems/MovementSystem.h"
#include "room/table/FishGameLayer.h"

using namespace prot;

namespace {

constexpr float formationBannerSeconds = 6;
constexpr int noticeZ = 1010;

// A fish without a route is skipped, which also keeps `rbegin` off an empty list. So is one whose
// last point is not later than the server's clock: with the clock at 5000, a route that ends at
// 5000 makes no fish and one that ends at 5001 does.
void createUnlessPast(const Fish& fish) {
    if (fish.routes().empty()) return;
    if (fish.routes().rbegin()->millistime() <= CommonGlobal::getInstance()->getCurrentServerTime()) return;
    EntityFactory::getInstance()->createFish(fish);
}

// A reward of 0 is left out of the text. With 100 gold and no tickets the second line reads "获得了
// 100金币。"; with 5 tickets and no gold it reads "获得了 5奖券。奖券可以抢礼品。".
std::string congratulationOn(const DailyTask& task) {
    std::string message = "完成了每日任务\n获得了";
    if (task.rewardgold() != 0) message += formatted(" %d金币", task.rewardgold());
    return message + (task.rewardtick() != 0 ? formatted(" %d奖券。奖券可以抢礼品。", task.rewardtick()) : "。");
}

}  // namespace

// The command decides the type that the event is read as, and that type picks the overload of
// `receive`. A new message needs both a case here and an overload, and the two types must agree.
// Unlisted commands are ignored.
void FishGameScene::getEventObject(const EventObject& event) {
    // Nothing gets past this, not even heartbeats and kicks.
    if (stopped_) return;
    switch (event.cmd) {
        case CMD_HEARTBEAT: return receive(*event.as<Heartbeat>());
        case CMD_PLAYER_SEAT: return receive(*event.as<PlayerSeat>());
        case CMD_PLAYER_UPDATE: return receive(*event.as<PlayerUpdate>());
        case CMD_PLAYER_EXP_UPDATE: return receive(*event.as<PlayerExpUpdate>());
        case CMD_SKIN_INFO: return receive(*event.as<SkinInfo>());
        case CMD_BULLET: return receive(*event.as<Bullet>());
        case CMD_BULLET_TO_FISH: return receive(*event.as<BulletToFish>());
        case CMD_FISH: return receive(*event.as<Fish>());
        case CMD_FISH_COLLECTION: return receive(*event.as<FishCollection>());
        case CMD_FISH_RESULT: return receive(*event.as<FishResult>());
        case CMD_FISH_FORMAT_INFO: return playLayer_->createCutScene(formationBannerSeconds);
        case CMD_FROZEN_SCREEN: return receive(*event.as<ForzenScreen>());
        case CMD_DAILY_TASK: return receive(*event.as<DailyTask>());
        case CMD_LEVEL_UP_INFO: return receive(*event.as<LevelUpInfo>());
        case CMD_NOTICE: return receive(*event.as<Notice>());
        case CMD_ROOM_DESC: return receive(*event.as<RoomDesc>());
        case CMD_ROOM_MATCH_RANK: return receive(*event.as<RoomMatchRank>());
        case CMD_KICK_OUT: return receive(*event.as<KictOut>());
        default: return;
    }
}

void FishGameScene::receive(const Heartbeat& heartbeat) {
    // `createUnlessPast` measures routes against this clock.
    CommonGlobal::getInstance()->setCurrentServerTime(heartbeat.t());
    CommonGlobal::getInstance()->setTimeoutCount(0);
}

// Other reasons are ignored. Once the alert is open, `showExitGame` adds no second one and
// `showExitDialog` opens nothing.
void FishGameScene::receive(const KictOut& kick) {
    enum Reason { loggedInElsewhere = 0, maintenance = 1 };
    if (kick.type() == loggedInElsewhere) showExitGame(text("multi_login_error"));
    if (kick.type() == maintenance) showExitGame(text("system_maintenance_error"));
}

// The seats.

PlayerSeat& FishGameScene::seat(int number) {
    // The lookup itself adds a missing record, so a mere shot from an unknown seat leaves an entry
    // in `seatMap_`. References into a `std::map` survive later insertions, so callers may hold on
    // to the result.
    PlayerSeat& player = seatMap_[number];
    // Left at 0, a new record would pass for the player's own.
    player.set_seatnumber(number);
    return player;
}

void FishGameScene::receive(const PlayerSeat& player) {
    // A vacated seat loses its record, but the play layer is told in both cases so that it can
    // show the change.
    if (player.empty()) {
        seatMap_.erase(player.seatnumber());
    } else {
        seatMap_[player.seatnumber()] = player;
    }
    playLayer_->updatePlayerSeat(player.seatnumber(), player);
}

void FishGameScene::receive(const PlayerUpdate& update) {
    // The message carries just two fields. They are written over the stored record, and the play
    // layer gets the whole of it, with the name and level that came earlier. The gold kept here is
    // also what `leaveTable` carries over to the login record.
    PlayerSeat& player = seat(update.seatnumber());
    player.set_battery(update.battery());
    player.set_golden(update.golden());
    playLayer_->updatePlayerSeat(update.seatnumber(), player);
}

void FishGameScene::receive(const PlayerExpUpdate& update) {
    // Merged into the stored record in the same way, so the gold and the cannon stay as they were.
    PlayerSeat& player = seat(update.seatnumber());
    player.set_exp(update.exp());
    player.set_maxexp(update.maxexp());
    player.set_level(update.level());
    playLayer_->updatePlayerSeat(update.seatnumber(), player);
}

void FishGameScene::receive(const SkinInfo& skin) {
    playLayer_->updatePlayerSkin(skin.seatnumber(), skin);
    // Skins are kept by player and not by seat, so the seat's record has to supply the player id.
    skinMap_[seat(skin.seatnumber()).playerid()] = skin.skin();
}

// Shots and fish.

ecs::Entity* FishGameScene::findFish(int fishId) const {
    // Fish are tagged with the server's id in decimal, so fish 57 is found under "57". The callers
    // must expect null for a fish that was never made here or is already gone.
    return world_->getTagManager().getEntity2(std::to_string(fishId));
}

void FishGameScene::receive(const Bullet& bullet) {
    if (CommonGlobal::getInstance()->getIsInBackGround()) return;
    playLayer_->shoot(seat(bullet.seatnumber()).playerid(), bullet.seatnumber(), bullet.batterytype(),
                      fromServer(bullet.x(), bullet.y()));
}

void FishGameScene::receive(const BulletToFish& bullet) {
    // This shot is aimed at a fish and not at a point. It goes to where the fish is on this
    // screen, and the server's point serves only when the fish is not here.
    const ecs::Entity* fish = findFish(bullet.fid());
    if (!fish) logLine("110");
    const Vec2 target = fish ? fish->getComponent<PositionComponent>()->point() : fromServer(bullet.x(), bullet.y());
    playLayer_->shoot(seat(bullet.seatnumber()).playerid(), bullet.seatnumber(), bullet.batterytype(), target);
}

void FishGameScene::receive(const Fish& fish) {
    for (const Route& point : fish.routes()) logLine("fishNum=====%d, %f, %f ->", fish.fid(), point.x(), point.y());
    createUnlessPast(fish);
}

void FishGameScene::receive(const FishCollection& school) {
    // Each fish is tested by itself, so a school that is partly past still brings in the rest.
    for (const Fish& fish : school.fishes()) {
        logLine("fish11111");
        createUnlessPast(fish);
    }
}

void FishGameScene::receive(const FishResult& result) {
    enum Prize { gold = 0, tickets = 1 };
    ecs::Entity* fish = findFish(result.fid());
    // Without the fish there is no place to show the catch, so the whole result is dropped. The
    // seat's gold does not depend on this, as `PlayerUpdate` sets it.
    if (!fish) return;
    // The removal has to be a deferred one, because the code below still reads the entity's group
    // and components.
    fish->remove();

    auto* factory = EntityFactory::getInstance();
    // A fish's group number is its model id, the key to the fish table and to the sounds.
    const int modelId = world_->getGroupManager().getGroupNumberOf(*fish);
    const Vec2 at = fish->getComponent<PositionComponent>()->point();
    // The dying fish takes over the place, angle and anchor point of the live one, so the change
    // of sprite does not make it jump.
    factory->createDyingFish(modelId, at, fish->getComponent<VelocityComponent>()->angle,
                             fish->getComponent<RenderComponent>()->sprite->anchorPoint());

    // An unknown model yields the zero record, whose `explosion` of 0 means no blast.
    const CFishModel& model = FishGameData::getInstance()->fishes[modelId];
    const int winner = result.seatnumber();
    // The `gold` field holds the amount for both prizes, so here it counts tickets.
    if (result.type() == tickets) playLayer_->createGettingTicket_TypeB(winner, at, result.gold());
    if (result.type() == gold)
        playLayer_->createGettingGold(winner, at, result.gold(), leadingInt(model.rate), modelId);
    playFishTypeSound(modelId);
    // The blast is credited to the player who caught the bomb.
    if (model.explosion > 0) factory->createExplosion(seat(winner).playerid(), result.fid(), modelId, at);
}

void FishGameScene::playFishTypeSound(int modelId) {
    auto* audio = AudioManager::getInstance();
    // The tests rely on the ids being consecutive. Models 1001 to 1014 play one of FishDying01 to
    // FishDying07 at random.
    if (modelId >= fishModel::firstSmall && modelId <= fishModel::lastSmall) {
        audio->playSound(formatted("audio/Effect/FishDying%02d.mp3", lrand48() % 7 + 1));
    } else if (modelId >= fishModel::swordfish && modelId <= fishModel::whaleShark) {
        // Each of these three has its own file: 1015 gives 1015 - 1015 + 8 = 08, 1016 gives 09 and
        // 1017 gives 10.
        audio->playSound(formatted("audio/Effect/HitFish%02d.mp3", modelId - fishModel::swordfish + 8));
    } else {
        // Whatever is left, from the golden shark upwards and any unknown id too, plays
        // SoundBigScore00 or SoundBigScore01.
        audio->playSound(formatted("audio/Effect/SoundBigScore%02d.mp3", lrand48() % 2));
    }
}

void FishGameScene::receive(const ForzenScreen& freeze) {
    const auto seconds = static_cast<float>(freeze.forzentime());
    // Both systems that move things stop for the same time, and the HUD's effect lasts just as
    // long.
    world_->getSystemManager().getSystem<FollowPathSystem>()->freeze(seconds);
    world_->getSystemManager().getSystem<MovementSystem>()->freeze(seconds);
    hud_->addFrozenEffect(seconds, seat(static_cast<int>(freeze.seatnumber())).name());
}

// The player's progress, and matches.

void FishGameScene::receive(const DailyTask& task) {
    // Any other state counts as completed: it hides the panel and congratulates the player.
    constexpr int running = 0;
    const std::string mission = std::to_string(task.taskid());
    GameTaskLayer* panel = hud_->taskLayer();
    if (task.state() == running) {
        panel->showTask();
        panel->setTaskInfo(task.fishid(), task.proccessnum(), task.targetnum(), task.rewardgold(), task.rewardtick());
        kits::TalkingData::get().beginMission(mission);
    } else {
        panel->hideTask();
        add(CongratulationsLayer::create(congratulationOn(task)));
        kits::TalkingData::get().completeMission(mission);
    }
}

void FishGameScene::receive(const LevelUpInfo& levelUp) {
    add(LevelUpLayer::create(levelUp.level(), levelUp.rewardgold()));
    auto* global = CommonGlobal::getInstance();
    // The popup and the login record take the new level from here. The seat's own level comes with
    // `PlayerExpUpdate`.
    global->editLoginProt().level.take(levelUp.level(), Recency::next());
    if (global->analyticsAccount) global->analyticsAccount->setLevel(levelUp.level());
}

void FishGameScene::receive(const Notice& notice) {
    // A notice that arrives while another is open is dropped, not queued.
    if (childByTag(noticeTag)) return;
    ui::openModal(NoticePopupLayerFactory{}.createPopupLayer(&notice),
                  {.z = noticeZ, .tag = noticeTag, .backKey = BackKey::isIgnored, .scene = this});
}

void FishGameScene::receive(const RoomDesc& description) {
    ui::openModal(IntroduceLayer::create(text("match_desc"), IntroduceLayer::paragraphsOf(description.content())),
                  {.scene = this});
}

void FishGameScene::receive(const RoomMatchRank& ranks) {
    MatchRankObject standings;
    // Text that does not parse becomes an empty `Json`, so the standings are still shown or
    // refreshed.
    standings.setJsonValue(Json::parse(ranks.rankinfo()).value_or(Json{}));
    showMatchRanks(standings.rows);
}

void FishGameScene::showMatchRanks(const std::vector<MatchRank>& rows) {
    // Standings come from the game server and from the web server alike. An open window is
    // refreshed in place, so repeated messages do not stack windows.
    if (auto* open = childByTag<MatchRankLayer>(matchRankTag)) return open->RefreshData(rows);
    ui::openModal(MatchRankLayer::create(rows), {.z = ui::z::alert, .tag = matchRankTag, .scene = this});
}
