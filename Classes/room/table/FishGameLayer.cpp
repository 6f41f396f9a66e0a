/*
 * Builds the table and keeps it running. `init` lays the sea floor, puts a cannon in each corner
 * and starts three timers: one sends heartbeats, one counts idle seconds and one looks for a
 * finger that is held down. Messages about a seat go through `cannonAt`, which turns away a seat
 * number outside the array. The idle count is shared with `checkTouchStatus`, which puts it back
 * to 0 while the player touches the table.
 */
#include "room/table/FishGameLayer.h"

#include <box2d/b2_world.h>

#include "Utils/AudioManager.h"
#include "Utils/Numbers.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "common/CommonGlobal.h"
#include "engine/scene/ParticleSystem.h"
#include "room/scene/FishGameScene.h"
#include "room/systems/CollidDetectionSystem.h"
#include "ui/widgets/BoardLabel.h"

using namespace org::gameserver::prot;

namespace {

// Ten heartbeats in a row without an answer, 3 seconds apart, come to about 30 seconds of silence.
constexpr float secondsPerHeartbeat = 3;
constexpr int heartbeatsUntilDisconnect = 10;
// The tip is up for the last 15 seconds: it reads 15 at second 285 and 1 at second 299.
constexpr int idleSecondsUntilWarning = 285;
constexpr int idleSecondsUntilKick = 300;
/// The old sea fades out over the new one.
constexpr int fadingBackgroundZ = 1;

}  // namespace

// The levels are copied out of the message, so the layer does not need `table` afterwards.
FishGameLayer::FishGameLayer(ecs::World* world, const EnterTableProt& table)
    : world_(world),
      validBatteries_(table.validbatterys().begin(), table.validbatterys().end()),
      roomRate_(table.roomrate()) {}

// The order matters: `setBackGroundImg` adds to `grid_`, and the timers use the cannons and the
// idle tip, so all of these are made before anything is scheduled.
bool FishGameLayer::init() {
    auto* audio = AudioManager::getInstance();
    audio->stopBackgroundMusic();
    audio->setBackgroundVolume(audio->getBackgroundVolumn());

    setTouchMode(TouchMode::swallow);
    grid_ = add(GridNode::create());
    // All three now, or the table would stall as a formation brings the next.
    for (const char* floor : seaFloors) Pictures::get().load(floor);
    setBackGroundImg(seaFloors.front());
    initBottombar();
    addIdleTip();

    // The count lives in a singleton and outlasts the table. One left at 8 would bring up the
    // disconnect dialog on the second heartbeat here.
    CommonGlobal::getInstance()->setTimeoutCount(0);
    schedule(&FishGameLayer::sendHeartBeat, secondsPerHeartbeat);
    schedule(&FishGameLayer::countDown, 1);
    // This sets how often a held finger is looked at, not the rate of fire, which `isShotDue`
    // limits.
    schedule(&FishGameLayer::checkTouchStatus, 1.F / 60);
    return true;
}

void FishGameLayer::initBottombar() {
    const float left = 30;
    const float right = width() - 50 - ConnonLayer::size.width;
    const float top = height() - ConnonLayer::size.height;
    const auto addCannon = [this](ConnonPosition corner, Vec2 at) {
        auto* cannon = add(ConnonLayer::create(), {.at = at, .z = cannonZ});
        cannon->setValidBattery(getValidBattery());
        cannon->setConnonPosition(corner);
        // The target is in this layer's space, so the cannon must have its place before it can be
        // aimed.
        cannon->setConnonDirectionByShootPoint(ui::windowCentre());
        return cannon;
    };
    // The place in the array is the seat number, so this order must stay clockwise from the bottom
    // right: 0 is bottom right, 1 bottom left, 2 top left and 3 top right.
    cannons_ = {addCannon(ConnonPosition::bottomRight, {right, 0}), addCannon(ConnonPosition::bottomLeft, {left, 0}),
                addCannon(ConnonPosition::topLeft, {left, top}), addCannon(ConnonPosition::topRight, {right, top})};
}

void FishGameLayer::addIdleTip() {
    idleTipBox_ = add(ui::panel("zajian-001.png", {823, 93}), {.at = ui::windowCentre(), .z = tipZ, .visible = false});
    idleTipLabel_ = idleTipBox_->add(ui::label("", 36), {.at = idleTipBox_->centre()});
}

// `background_` moves on to the new floor at once, while the old one stays in the grid for its 2
// second fade and then removes itself. The bubbles are children of their floor and go with it.
void FishGameLayer::setBackGroundImg(std::string_view picture) {
    if (background_) {
        background_->setZOrder(fadingBackgroundZ);
        background_->run(act::sequence(act::fadeOut(2), act::remove()));
    }
    background_ = grid_->add(Sprite::create(picture), {.at = ui::windowCentre()});
    for (const float share : {1.F / 3, 2.F / 3}) {
        background_->add(ParticleSystem::create("particles/bubble.plist"),
                         {.at = background_->contentSize().at({share, share})});
    }
}

void FishGameLayer::setCollidDetectionSystemDelegate(CollidDetectionSystemDelegate* delegate) {
    collisionDebugDelegate_ = delegate;
    grid_->setVisible(!delegate);
}

void FishGameLayer::draw(Renderer&, const Transform&) {
    if (collisionDebugDelegate_) collisionDebugDelegate_->getb2World()->DebugDraw();
}

// Returns null for a seat such as -1 or 4, so callers check the result before they use it.
ConnonLayer* FishGameLayer::cannonAt(int seat) const {
    if (seat >= 0 && seat < std::ssize(cannons_)) return cannons_[seat];
    logLine("the table has no seat %d", seat);
    return nullptr;
}

FishGameScene* FishGameLayer::room() const {
    return ancestor<FishGameScene>();
}

void FishGameLayer::updatePlayerSeat(int seat, const PlayerSeat& player) {
    ConnonLayer* cannon = cannonAt(seat);
    if (!cannon) return;

    cannon->setNickname(player.name());
    cannon->setGoldNum(player.golden());
    cannon->setLevel(player.level());
    cannon->setConnonLevel(player.battery(), roomRate_);
    cannon->setIconId(leadingInt(player.avatar()));
    cannon->setVipLevel(player.viplv());
    // Own or other is decided by the seat number inside the message, so `setSeatNum` has to come
    // first; until then seat 0 passes for the player's own. A seat without a player is empty even
    // if it is the own one.
    const ConnonStatus taken = player.seatnumber() == ownSeat_ ? ConnonStatus::own : ConnonStatus::other;
    cannon->setConnonStatus(player.empty() ? ConnonStatus::empty : taken);
    checkSecKill(player);
}

void FishGameLayer::updatePlayer(int seat, const PlayerUpdate& update) {
    if (ConnonLayer* cannon = cannonAt(seat)) {
        cannon->setGoldNum(update.golden());
        cannon->setConnonLevel(update.battery(), roomRate_);
    }
}

void FishGameLayer::updatePlayerSkin(int seat, const SkinInfo& skin) {
    if (ConnonLayer* cannon = cannonAt(seat)) cannon->setSkin(skin.skin());
}

void FishGameLayer::setNotice(const std::string& notice) {
    if (noticeBoard_) noticeBoard_->setText(notice);
}

/// The room scene puts the count back to 0 whenever the server answers.
void FishGameLayer::sendHeartBeat() {
    FishSocketUtil::getInstance()->heartbeat();
    auto* global = CommonGlobal::getInstance();
    global->setTimeoutCount(global->getTimeoutCount() + 1);
    if (global->getTimeoutCount() >= heartbeatsUntilDisconnect) {
        room()->showExitDialog(text("room_disconnect_msg"), BackKey::isIgnored);
    }
}

void FishGameLayer::countDown() {
    // Leaving comes before the tip is touched, so it never reads 0 seconds. After a touch the
    // count starts again from 0, and the next tick hides the tip.
    if (++idleSeconds_ == idleSecondsUntilKick) return room()->returnToLobby();

    idleTipBox_->setVisible(idleSeconds_ >= idleSecondsUntilWarning);
    if (idleTipBox_->isVisible())
        idleTipLabel_->setText(text("game_idle_time_tip", idleSecondsUntilKick - idleSeconds_));
}
