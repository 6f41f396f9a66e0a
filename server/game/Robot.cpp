/*
 * Runs a robot's shooting as a cycle of rests and bursts. Coming out of a rest, act picks a target
 * and a burst length, then gives one aim each time a shot falls due, until the burst is spent or
 * the target is gone or out of reach. A burst_ of 0 means resting, and nextShot_ serves both as
 * the gap between shots and as the end of a rest.
 */
#include "game/Robot.h"

namespace server {
namespace {

constexpr float bulletSpeed = 700;
constexpr float wobble = 18;
constexpr float clearOfEdges = 70;
constexpr float clearOfBarrel = 140;
constexpr int lockOnMultiplier = 30;

Point muzzleOf(int seat) {
    return {tableSize.x * (isLeftSeat(seat) ? 0.27f : 0.7f), isTopSeat(seat) ? tableSize.y - 40 : 40};
}

}  // namespace

Robot::Robot(int seat, Millis now, Random& random)
    : muzzle_{muzzleOf(seat)}, cadence_{random.between(260, 420)}, greed_{random.within(0.1f, 0.9f)} {
    rest(now, random);
}

std::optional<Aim> Robot::act(Millis now, const std::vector<Fish>& fish, Random& random) {
    if (now < nextShot_) return std::nullopt;

    const Fish* target = isResting() ? chooseTarget(fish, random) : findById(fish, target_);
    if (!target || !canReach(*target)) {
        rest(now, random);
        return std::nullopt;
    }
    if (isResting()) {
        target_ = target->id;
        // A multiplier of 30 adds 10 shots to the random part; from 42 up the extra stays at 14.
        burst_ = random.between(3, 6) + std::min(target->species->multiplier / 3, 14);
    }

    nextShot_ = now + cadence_ + random.between(0, 60);
    // rest replaces the nextShot_ set just above, so the last shot of a burst is followed by the
    // long pause.
    if (--burst_ == 0) rest(now, random);
    return aimAt(*target, random);
}

bool Robot::canReach(const Fish& fish) const {
    return isOverTable(fish.position, -clearOfEdges) && (fish.position - muzzle_).length() > clearOfBarrel;
}

const Fish* Robot::chooseTarget(const std::vector<Fish>& fish, Random& random) const {
    const auto appeal = [this](const Fish& one) {
        if (!canReach(one)) return 0.0;
        const double worth = one.species->multiplier + one.species->blast;
        // With a greed of 0.5, a fish worth 100 weighs ten times one worth 1 at the same distance.
        // Twice the distance quarters the weight.
        return std::pow(worth, greed_) / std::pow((one.position - muzzle_).length(), 2);
    };
    const bool any = std::any_of(fish.begin(), fish.end(), [this](const Fish& one) { return canReach(one); });
    return any ? &random.pick(fish, appeal) : nullptr;
}

Aim Robot::aimAt(const Fish& fish, Random& random) const {
    if (fish.species->multiplier >= lockOnMultiplier) return {fish.position, fish.id};
    // Leads the fish by the bullet's flight time to where it is now: 350 away means half a second
    // ahead.
    const Point ahead = fish.positionIn((fish.position - muzzle_).length() / bulletSpeed);
    return {ahead + Point{random.within(-wobble, wobble), random.within(-wobble, wobble)}};
}

void Robot::rest(Millis now, Random& random) {
    burst_ = 0;
    nextShot_ = now + (random.chance(0.12) ? random.between(3000, 7000) : random.between(500, 1800));
}

}  // namespace server
