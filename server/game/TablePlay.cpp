// Shots, hits and catches. Clients see what touches what; the table checks that it was paid for, and rolls the dice.
#include "game/Ledger.h"
#include "game/Odds.h"
#include "game/Table.h"

namespace server {
namespace {

// A client reports all nets of one frame as one hit, so some shots are never accounted for; the oldest are forgotten.
constexpr std::size_t mostShotsInFlight = 64;
constexpr Millis explosionLifetime = 5 * oneSecond;
constexpr Millis refereePatience = 10 * oneSecond;
constexpr Millis pauseBetweenTasks = 2 * oneSecond;  // the task panel must finish hiding before it can show again
constexpr int smallestTicketFish = 10;

}  // namespace

bool Table::allows(int cannon) const {
    return std::find(room_.cannons.begin(), room_.cannons.end(), cannon) != room_.cannons.end();
}

bool Table::charge(Player& player, std::int64_t cost) {
    const auto left = player.robot ? player.gold - cost : spendGold(store_, player.id, cost);
    player.gold = left ? *left : store_.account(player.id).gold;
    tellOfGoldAndCannon(player, left.has_value());
    return left.has_value();
}

// The others hear of a change, and no more often than of shots.
void Table::chooseCannon(Player& player, int cannon) {
    if (cannon == player.cannon) return;
    const bool accepted = allows(cannon) && player.cannonPace.takes(now_);
    if (accepted) player.cannon = cannon;
    tellOfGoldAndCannon(player, accepted);
}

// What the table refused is nobody's business but the player's, whose client may have shown it already.
void Table::tellOfGoldAndCannon(const Player& player, bool accepted) const {
    if (accepted) return tellAll(&View::goldAndCannon, player);
    if (player.view) player.view->goldAndCannon(player);
}

void Table::shoot(Player& player, int cannon, const Aim& aim) {
    if (matchOver_ || !allows(cannon) || !player.shotPace.takes(now_)) return;
    player.cannon = cannon;
    if (!charge(player, cannon * room_.rate)) return;

    player.shotsInFlight.push_back(cannon);
    if (player.shotsInFlight.size() > mostShotsInFlight) player.shotsInFlight.pop_front();
    // The shooter's client has drawn the shot already.
    for (const Player* other : players()) {
        if (other != &player && other->view) other->view->shot(player, aim);
    }
}

void Table::reportHits(Player& player, int cannon, const std::vector<int>& fishIds) {
    const auto shot = std::find(player.shotsInFlight.begin(), player.shotsInFlight.end(), cannon);
    if (shot == player.shotsInFlight.end()) return;
    player.shotsInFlight.erase(shot);
    for (const Fish& fish : caughtByNet(fishAmong(fishIds), random_)) land(player, cannon, fish);
}

void Table::reportRobotHits(const Player& witness, PlayerId robot, const std::vector<int>& fishIds) {
    if (hasRefereeBefore(witness)) return;
    for (auto& player : seats_) {
        if (!player || !player->robot || player->id != robot || player->shotsInFlight.empty()) continue;
        // The report names no cannon level, and the robot's latest shots are the ones most likely still in flight.
        reportHits(*player, player->shotsInFlight.back(), fishIds);
    }
}

// Every client reports the robots' hits. Only those of the first person whose client is alive count.
bool Table::hasRefereeBefore(const Player& witness) const {
    return std::any_of(seats_.begin(), seats_.begin() + witness.seat, [](const auto& player) {
        return player && player->view && player->view->silence() < refereePatience;
    });
}

// Every client reports every explosion that it sees, so only one word counts: the catcher's own, or for a robot's
// catch the word that counts for the robot's hits.
void Table::reportExplosion(const Player& witness, int bomb, const std::vector<int>& fishIds) {
    const Explosion* pending = findById(explosions_, bomb);
    if (!pending) return;
    const Explosion explosion = *pending;
    const Player& catcher = *seats_[explosion.seat];
    if (catcher.robot ? hasRefereeBefore(witness) : &catcher != &witness) return;
    std::erase_if(explosions_, [bomb](const Explosion& other) { return other.id == bomb; });

    for (const Fish& fish : caughtByBlast(fishAmong(fishIds), explosion.blast, random_)) {
        land(*seats_[explosion.seat], explosion.cannon, fish);
    }
}

void Table::freeze(Player& person) {
    if (isMatch() || sea_.frozenFor() > 0 || !charge(person, room_.freezeGold)) return;
    sea_.freeze(catalog().freezeSeconds * oneSecond);
    freezerSeat_ = person.seat;
    tellAll(&View::freeze, person.seat, catalog().freezeSeconds);
}

std::vector<Fish> Table::fishAmong(const std::vector<int>& fishIds) const {
    std::vector<Fish> found;
    for (const int id : fishIds) {
        if (const Fish* fish = findById(sea_.fish(), id)) found.push_back(*fish);
    }
    return found;
}

void Table::land(Player& catcher, int cannon, const Fish& fish) {
    const Species& species = *fish.species;
    const int worth = species.multiplier * cannon * room_.rate;
    const bool inTickets = species.multiplier >= smallestTicketFish && random_.chance(room_.ticketChance);
    const Reward reward = inTickets ? Reward{.tickets = worth} : Reward{.gold = worth};

    std::optional<Earnings> earnings;
    if (catcher.view) earnings = creditCatch(store_, catcher.id, room_, cannon, species, reward);
    catcher.gold = earnings ? earnings->account.gold : catcher.gold + reward.gold;
    if (!matchOver_) catcher.winnings += worth;

    sea_.remove(fish.id);
    if (species.blast > 0)
        explosions_.push_back({fish.id, catcher.seat, cannon, species.blast, now_ + explosionLifetime});

    tellAll(&View::fishCaught, catcher, fish.id, reward);
    tellAll(&View::goldAndCannon, catcher);
    if (earnings) celebrate(catcher, *earnings);
}

void Table::celebrate(Player& person, const Earnings& earnings) {
    person.exp = earnings.account.exp;
    person.level = earnings.account.level;
    tellAll(&View::experience, person);
    for (const Level& level : earnings.levelsReached) person.view->levelUp(level);

    if (earnings.taskDone) {
        person.view->task(*earnings.taskAdvanced, earnings.taskAdvanced->count);
        person.taskDue = now_ + pauseBetweenTasks;
    } else if (earnings.taskAdvanced && !person.taskDue) {
        showTask(person);
    }
}

}  // namespace server
