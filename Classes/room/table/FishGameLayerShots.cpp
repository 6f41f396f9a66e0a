// How `FishGameLayer` turns a finger on the table into shots, and shows those of the other seats.
#include "Utils/AudioManager.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "common/CommonGlobal.h"
#include "room/entities/EntityFactory.h"
#include "room/entities/Groups.h"
#include "room/models/FishGameData.h"
#include "room/scene/FishGameScene.h"
#include "room/systems/InputSystem.h"
#include "room/table/FishGameLayer.h"

namespace {

std::int64_t ownPlayerId() {
    return CommonGlobal::getInstance()->getLoginProt().player_id;
}

// Only a negative limit is a cap, and its size is the most gold allowed. With -5000, 5000 may
// still play and 5001 may not; with 0 or more there is no cap.
bool isTooRichForThisRoom(std::int64_t gold) {
    const std::int64_t limit = CommonGlobal::getInstance()->getCurrentRoom().limit;
    return limit < 0 && gold > -limit;
}

void recoil(ConnonLayer& cannon) {
    cannon.setConnonAnimation(0.2F);
    AudioManager::getInstance()->playSound("audio/Effect/Silo2.mp3");
}

}  // namespace

bool FishGameLayer::onTouchBegan(const Touch& touch) {
    onTouchMoved(touch);
    // A click on a touchpad is over before the timer next looks.
    checkTouchStatus();
    return true;
}

void FishGameLayer::onTouchMoved(const Touch& touch) {
    touching_ = true;
    touchPoint_ = touch.location;
    cannons_[ownSeat_]->setConnonDirectionByShootPoint(touchPoint_);
}

// A held finger counts as activity even when no shot is due, so the idle count goes back before
// the other checks. The gold dialogs come up only when a shot would otherwise be fired.
void FishGameLayer::checkTouchStatus() {
    if (!touching_) return;
    idleSeconds_ = 0;
    if (!inputDelegate_ || !isShotDue()) return;

    // Widened before the multiplication so that the product can't overflow an `int`. Level 50 at a
    // rate of 10 costs 500, and a player with exactly 500 may still fire.
    const std::int64_t cost = std::int64_t{cannons_[ownSeat_]->getConnonId()} * roomRate_;
    if (cost > ownGold()) return showLowGoldDialog();
    if (isTooRichForThisRoom(ownGold())) return showGoldCapDialog();
    fire();
}

// Bullets still in flight count against the maximum, so with that many out the next shot waits
// until one is gone, however long ago the last was.
bool FishGameLayer::isShotDue() const {
    const auto& limits = FishGameData::getInstance()->basics;
    const std::chrono::duration<float> sinceLastShot = Clock::get().steadyTime() - lastShotTime_;
    return sinceLastShot.count() > limits["BULLET_COLD_CD"] &&
           static_cast<float>(group::countBullets(*world_, ownPlayerId())) < limits["BULLET_MAX_AMOUT"];
}

std::int64_t FishGameLayer::ownGold() const {
    const auto& seats = room()->getPlayerSeatMap();
    const auto own = seats.find(ownSeat_);
    // A seat not yet in the map counts as no gold, so any shot that costs something is refused.
    return own == seats.end() ? 0 : own->second.golden();
}

void FishGameLayer::fire() {
    ConnonLayer& cannon = *cannons_[ownSeat_];
    const int level = cannon.getConnonId();
    // The server would charge a shot that the player never saw.
    if (level == 0 || !inputDelegate_->onTouchBegan(touchPoint_, level, cannon.muzzle(), ownPlayerId())) return;
    FishSocketUtil::getInstance()->shoot(level, touchPoint_.x, touchPoint_.y);
    // Set only after a shot that was really fired; one that the delegate turns down does not start
    // the cooldown.
    lastShotTime_ = Clock::get().steadyTime();
    recoil(cannon);
}

void FishGameLayer::shoot(std::int64_t playerId, int seat, int level, Vec2 target) {
    ConnonLayer* cannon = cannonAt(seat);
    if (!cannon) return;

    cannon->setConnonLevel(level, roomRate_);
    // From here on the cannon's own id is used and not `level`, because a level that the room does
    // not allow leaves the cannon as it was. The bullet is looked up under the plain skin,
    // whatever the seat wears.
    if (FishGameData::getInstance()->cannons[plainSkin][cannon->getConnonId()].bulletId == 0) return;
    EntityFactory::getInstance()->createBullet(playerId, cannon->getConnonId(), target, cannon->muzzle());
    cannon->setConnonDirectionByShootPoint(target);
    recoil(*cannon);
}
