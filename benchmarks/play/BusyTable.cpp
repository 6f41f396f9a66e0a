/*
 * Plays the server's side of a table from the thread that runs the frames. Each serve reads the
 * commands that the client has sent, lets handle answer them, moves the fish and robots with tick,
 * and waits until the client has received all the answers. The counters sent_ and read_ are
 * compared with the link's own to keep the two sides in step. A client goes through CheckRoom,
 * EnterRoom and SceneLoaded, and the table moves only from SceneLoaded until ExitRoom.
 */
#include "play/BusyTable.h"

#include <netinet/in.h>
#include <utility>

#include "Utils/SocketUtil/FishSocketUtil.h"
#include "engine/core/Clock.h"
#include "game/Odds.h"

namespace bench {
namespace {

using namespace server;

constexpr Millis coolDown = 200;
constexpr Millis formationInterval = 130 * oneSecond;
/// Too much to run out, and too little for the room's limit.
constexpr std::int64_t startingGold = 250'000;
constexpr std::array<int, seatCount> cannons{5, 3, 7, 10};
/// More would not fit a frame.
constexpr std::size_t mostFishInAMessage = 200;

LinkTraffic traffic() {
    return FishSocketUtil::getInstance()->traffic();
}

Millis gameTime() {
    return std::chrono::floor<std::chrono::milliseconds>(engine::Clock::get().wallTime().time_since_epoch()).count();
}

}  // namespace

void BusyTable::serve() {
    LinkTraffic link = traffic();
    while (link.state == LinkTraffic::connecting) link = traffic();
    // Nothing to do while the client has no open link or is connected to another server.
    if (link.state != LinkTraffic::open || link.serverPort != port()) return;
    // The exchange makes sure that the connection is accepted only once.
    if (!std::exchange(connected_, true)) socket_.accept();

    // The clock moves on even when nobody plays, so the first tick covers the time since the
    // previous serve and not the whole wait.
    const Millis before = std::exchange(now_, gameTime());
    // Reads as many frames as the client had sent when link was taken, and so never asks for one
    // that has not been sent.
    for (; read_ < link.framesSent; ++read_) handle(readCommand());
    if (playing_) tick(now_ - before);
    // Without this wait, the frame that follows could run before its messages have arrived. A
    // closed link throws, since the count would never be reached.
    for (; link.framesReceived < sent_; link = traffic()) {
        if (link.state != LinkTraffic::open) throw std::runtime_error{"the game dropped the busy table"};
    }
}

void BusyTable::send(ServerCommand command, const std::string& body) {
    // Eight bytes in network order, the body's length and the command. The length leaves out the
    // header: a body of 10 bytes makes 18 on the wire.
    const std::array header{htonl(body.size()), htonl(static_cast<std::uint32_t>(command))};
    socket_.send(std::string{reinterpret_cast<const char*>(header.data()), sizeof header} + body);
    ++sent_;
}

Command BusyTable::readCommand() {
    // In this direction the length covers everything after itself, the command included.
    std::uint32_t length = 0;
    socket_.receive(sizeof length).copy(reinterpret_cast<char*>(&length), sizeof length);
    return Command{socket_.receive(ntohl(length))};
}

void BusyTable::handle(const Command& command) {
    // The client's player has seat 0; the robots have the others.
    Player& person = players_.front();
    switch (command.id()) {
        case ClientCommand::Heartbeat: return view_.heartbeat();
        case ClientCommand::CheckRoom: return view_.roomCheck(room_.id, "");
        case ClientCommand::EnterRoom: return seatPlayers(command.bigNumber(1));
        case ClientCommand::SceneLoaded:
            for (const Player& player : players_) view_.skin(player);
            view_.task(catalog().tasks.front(), 0);
            playing_ = true;
            // Spreads the first fish over the whole table, so that it is full at once and not only
            // after they have swum in.
            return restock(/*fromTheEdges=*/false);
        case ClientCommand::Shoot: ++ownShots_; return charge(person);
        case ClientCommand::Hits: return land(person, caughtByNet(fishAmong(command.fishIds(1)), random_));
        // The client reports the robots' hits too, and field 0 tells whose they are, so the gold
        // goes to that robot.
        case ClientCommand::RobotHits:
            return land(*std::ranges::find(players_, command.bigNumber(0), &Player::id),
                        caughtByNet(fishAmong(command.fishIds(1)), random_));
        case ClientCommand::ExplosionHits:
            // Uses the blast that land stored when the bomb was caught, which has to come before
            // this.
            return land(person, caughtByBlast(fishAmong(command.fishIds(1)), blast_, random_));
        case ClientCommand::ExitRoom: playing_ = false; return;
        default: return;
    }
}

void BusyTable::seatPlayers(PlayerId person) {
    std::vector<const Player*> seated;
    for (int seat = 0; seat < seatCount; ++seat) {
        const Regular& regular = catalog().regulars.at(seat);
        Player& player = players_[seat] = {.id = seat == 0 ? person : regular.id,
                                           .seat = seat,
                                           .name = regular.name,
                                           .avatar = regular.avatar(),
                                           .level = regular.level,
                                           .vipLevel = regular.vipLevel,
                                           .skin = regular.skin,
                                           .gold = startingGold,
                                           .cannon = cannons[seat]};
        // Having a robot is what makes tick fire for a seat. Seat 0 has none, as the client fires
        // for it.
        if (seat > 0) player.robot.emplace(seat, now_, random_);
        // Spreads the shots over the cool-down: with four seats they start 0, 50, 100 and 150 ms
        // from now.
        nextShot_[seat] = now_ + coolDown * seat / seatCount;
        seated.push_back(&player);
    }
    nextFormation_ = now_ + formationInterval;
    view_.table(1, room_, seated, {});
}

void BusyTable::tick(Millis elapsed) {
    for (Fish& fish : fish_) fish.position = fish.positionIn(static_cast<float>(elapsed) / oneSecond);
    // Must come before restock, which counts what is left to see how many fish to add.
    std::erase_if(fish_, std::not_fn(&Fish::isInView));
    restock(/*fromTheEdges=*/true);

    for (Player& player : players_) {
        if (!player.robot || now_ < nextShot_[player.seat]) continue;
        // Counts from when the shot was due, not from now, which keeps the rate: a shot due at 200
        // and fired at 216 is followed by one due at 400. A robot fires at most once a tick.
        nextShot_[player.seat] += coolDown;
        charge(player);
        view_.shot(player, {anywhere()});
    }
    // It brings no more fish, but its banner and the change of sea floor are part of what play costs.
    if (now_ >= nextFormation_) {
        nextFormation_ += formationInterval;
        view_.formation();
    }
}

void BusyTable::restock(bool fromTheEdges) {
    const auto headCount = [this](const Species& species) {
        return std::ranges::count(fish_, &species, &Fish::species);
    };
    while (fish_.size() < fishCount_) {
        std::vector<Fish> entering;
        // Splits a large intake into several messages: 450 missing fish go out as 200, 200 and 50.
        while (fish_.size() < fishCount_ && entering.size() < mostFishInAMessage) {
            // Counted anew for each fish, and a tie goes to the first in the catalog, so that the
            // species stay level: seven fish of three species come out as 3, 2 and 2.
            const Species& rarest = *std::ranges::min_element(catalog().species, {}, headCount);
            Fish fish{.id = ++lastFishId_, .species = &rarest, .position = anywhere()};
            const bool rightwards = random_.chance(0.5);
            if (fromTheEdges) fish.position.x = rightwards ? 0 : tableSize.x;
            // Aims at a random height just beyond the far edge. That is at least 1 away across the
            // table, so the length below is never zero.
            const Point way = Point{rightwards ? tableSize.x + 1 : -1, anywhere().y} - fish.position;
            // Scales the way to the species' speed: a way of (30, 40) has length 50, and at speed
            // 100 gives (60, 80).
            fish.velocity = way * (rarest.speed / way.length());
            entering.push_back(fish_.emplace_back(fish));
        }
        view_.fishEntered(entering);
    }
}

void BusyTable::bringABomb() {
    const Species& bomb = *std::ranges::max_element(catalog().species, {}, &Species::blast);
    // Comes on top of fishCount_, so restock adds nothing until two fish have gone. At a speed of
    // 1 it hardly leaves the centre.
    const Fish& fish = fish_.emplace_back(
        Fish{.id = broughtBomb_ = ++lastFishId_, .species = &bomb, .position = tableCentre, .velocity = {1, 0}});
    view_.fishEntered({fish});
}

void BusyTable::catchTheBomb() {
    // Skips the odds, so the catch is certain. If the bomb has already gone, nothing is found and
    // nothing happens.
    land(players_.front(), fishAmong({broughtBomb_}));
}

Point BusyTable::anywhere() {
    return {random_.within(0, tableSize.x), random_.within(0, tableSize.y)};
}

void BusyTable::charge(Player& shooter) {
    shooter.gold -= shooter.cannon * room_.rate;
    view_.goldAndCannon(shooter);
}

std::vector<Fish> BusyTable::fishAmong(const std::vector<int>& ids) const {
    // Copies, because land erases from fish_ while it goes through them. Ids no longer on the
    // table are dropped, and an id given twice yields its fish once.
    std::vector<Fish> found;
    std::ranges::copy_if(fish_, std::back_inserter(found),
                         [&](const Fish& fish) { return std::ranges::count(ids, fish.id); });
    return found;
}

void BusyTable::land(Player& catcher, const std::vector<Fish>& caught) {
    for (const Fish& fish : caught) {
        // A shot costs cannon times rate, so a fish pays its multiplier times the shot: multiplier
        // 20, cannon 5 and rate 1 give 100.
        const int worth = fish.species->multiplier * catcher.cannon * room_.rate;
        catcher.gold += worth;
        // Ordinary fish leave the last bomb's blast in place, for the ExplosionHits still to come.
        if (fish.species->blast > 0) blast_ = fish.species->blast;
        fish_.erase(std::ranges::find(fish_, fish.id, &Fish::id));
        view_.fishCaught(catcher, fish.id, {.gold = worth});
        view_.goldAndCannon(catcher);
    }
}

}  // namespace bench
