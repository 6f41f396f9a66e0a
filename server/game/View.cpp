/*
 * Turns what happens at a table into protobuf messages for one client and hands them to its peer.
 * Seats and points are mirrored and scaled on the way, so the table keeps a single set of
 * coordinates whoever is looking. Fish go out as routes of two timed points. Each message is built
 * afresh from the window, the seat and the Hall's time at the moment of the call, so window and
 * seat have to be set before anything that depends on them is sent.
 */
#include "game/View.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

#include "fish/FishProts.pb.h"

namespace server {
namespace {

namespace prot = org::gameserver::prot;

// The client works out a fish's speed from the time left to its route's end, by a clock of whole seconds. An end far
// beyond the table keeps the error of that under one per cent, so shoals hold their shape and clients agree.
constexpr int routeSeconds = 300;

constexpr int entryRefused = 1003002;

// Both enums go out as their numbers, so a value can't change here alone. They are unscoped so
// that they convert to int for the setters.
enum RoomCheckType { Open = 0, ShowDialog = 1 };
enum CatchType { GoldCatch = 0, TicketCatch = 1 };

// At the top level there is no next one, so the last entry's own exp is used: with levels 1 to 30,
// a player at 30 gets the exp of 30. The catalog needs at least one level, with the highest at the
// end.
std::int64_t expOfNextLevel(int level) {
    const Level* next = findById(catalog().levels, level + 1);
    return (next ? *next : catalog().levels.back()).exp;
}

// A template because the generated messages have setters of the same names but no common base that
// declares them.
void setPoint(auto& message, Point point) {
    message.set_x(point.x);
    message.set_y(point.y);
}

void addRoutePoint(prot::Fish& fish, Point point, Millis time) {
    prot::Route& route = *fish.add_routes();
    setPoint(route, point);
    route.set_millistime(time);
}

// How long until a fish on this course first shows in a window: until its picture comes within the clearance of the
// edges. Negative for one that showed before; none for one whose course misses the window, or that does not move.
std::optional<float> secondsUntilShowing(Point position, Point velocity, Point reach, Point window) {
    // Each axis gives the span of time in which the picture is within bounds on that axis, and it
    // shows while both spans overlap. So the later entry and the earlier exit count. Lengths are
    // in units of the window, not of the table.
    float enters = -std::numeric_limits<float>::infinity();
    float leaves = std::numeric_limits<float>::infinity();
    for (const auto& [at, speed, margin, side] : {std::tuple{position.x, velocity.x, reach.x, window.x},
                                                  std::tuple{position.y, velocity.y, reach.y, window.y}}) {
        const float low = -margin - entryClearance;
        const float high = side + margin + entryClearance;
        // Without speed on this axis there is nothing to divide by: the fish is within these
        // bounds for good, or never.
        if (speed == 0) {
            if (at <= low || at >= high) return std::nullopt;
            continue;
        }
        // Which bound is crossed first depends on the direction, hence the min and max below. With
        // bounds of -60 and 1060, a fish at -100 with speed 20 gets 2 and 58, and one at 1100 with
        // speed -20 gets 58 and 2. Both enter after 2 seconds.
        const float first = (low - at) / speed;
        const float second = (high - at) / speed;
        enters = std::max(enters, std::min(first, second));
        leaves = std::min(leaves, std::max(first, second));
    }
    // The entry is still minus infinity if neither axis had any speed. Spans that merely touch, as
    // when a picture grazes a corner, count as a miss.
    if (!std::isfinite(enters) || !(enters < leaves)) return std::nullopt;
    return enters;
}

void setProgress(auto& message, const Player& player) {
    message.set_level(player.level);
    message.set_exp(player.exp);
    message.set_maxexp(expOfNextLevel(player.level));
}

void setPurse(auto& message, const Player& player) {
    message.set_battery(player.cannon);
    message.set_golden(player.gold);
    message.set_npc(player.robot.has_value());
}

}  // namespace

// Mirroring twice gives back the same point, so toScreen and toTable can share this. On a table
// 1000 wide, x = 300 becomes 700 for a client in a left seat.
Point View::mirrored(Point point) const {
    return {isLeftSeat(seat_) ? tableSize.x - point.x : point.x, isTopSeat(seat_) ? tableSize.y - point.y : point.y};
}

Point View::toScreen(Point onTable) const {
    const Point point = mirrored(onTable);
    return {point.x * window_.x / tableSize.x, point.y * window_.y / tableSize.y};
}

// Undoes toScreen in reverse order. The scaling has to come first, since mirrored subtracts from
// the table's size and not the window's.
Point View::toTable(Point onScreen) const {
    return mirrored({onScreen.x * tableSize.x / window_.x, onScreen.y * tableSize.y / window_.y});
}

// Serialized protobuf does not name its own type, so the command must be the one that belongs to
// the message.
void View::send(ServerCommand command, const auto& message) const {
    peer_.send(command, message.SerializeAsString());
}

void View::describe(const Player& player, auto& message) const {
    // The client's own seat comes out as 0. For a client in seat 2, a player in seat 3 appears in
    // 3 ^ 2 = 1.
    message.set_seatnumber(seatOnScreen(player.seat));
    message.set_playerid(player.id);
    message.set_name(player.name);
    message.set_avatar(std::to_string(player.avatar));
    message.set_viplv(player.vipLevel);
    setPurse(message, player);
    setProgress(message, player);
}

// Each route begins where the fish is now, on this window. One that comes in now begins where its picture is about to
// show, whatever the shape of the window, and so does one that is still on its way in.
void View::describeEach(const std::vector<Fish>& fish, bool entering, auto& message) const {
    for (const Fish& one : fish) {
        if (!one.isInView()) continue;
        const Point position = toScreen(one.position);
        // Taken as the difference of two screen points, because mirroring a bare velocity would
        // add the table's size to it.
        const Point velocity = toScreen(one.positionIn(1)) - position;
        const auto showing = secondsUntilShowing(position, velocity, reachAlong(*one.species, velocity), window_);
        // A fish that enters is moved to the edge either way along its course: at 2 it starts two
        // seconds ahead, at -1.5 a second and a half back. One that swims already is only ever
        // moved ahead, so a fish in sight stays where it is. If the course misses the window, the
        // true position goes out.
        const bool startsAtTheEdge = showing && (entering || *showing > 0);

        prot::Fish& described = *message.add_fishes();
        described.set_fid(one.id);
        described.set_mid(one.species->id);
        addRoutePoint(described, startsAtTheEdge ? position + velocity * *showing : position, now_);
        // The end is reckoned from the true position, so a shifted start is spread over the whole
        // route. On a straight course, a fish moved 2 seconds ahead covers 298 seconds' way in
        // 300, which is less than one per cent slower.
        addRoutePoint(described, toScreen(one.positionIn(routeSeconds)), now_ + routeSeconds * oneSecond);
    }
}

void View::heartbeat() const {
    prot::Heartbeat message;
    message.set_t(now_);
    send(ServerCommand::Heartbeat, message);
}

void View::roomCheck(int room, const std::string& objection) const {
    prot::OpenRoomChecker message;
    message.set_roomid(room);
    message.set_type(objection.empty() ? Open : ShowDialog);
    message.set_content(objection);
    send(ServerCommand::RoomCheck, message);
}

void View::error(const std::string& text) const {
    prot::ErrorCode message;
    message.set_code(entryRefused);
    message.set_errmsg(text);
    send(ServerCommand::Error, message);
}

void View::kick(Kick why) const {
    prot::KictOut message;
    // The enumerators of Kick are the numbers on the wire, so they must keep their values.
    message.set_type(static_cast<int>(why));
    send(ServerCommand::KickOut, message);
}

void View::table(int id, const Room& room, const std::vector<const Player*>& players,
                 const std::vector<Fish>& fish) const {
    prot::EnterTableProt message;
    message.set_tableid(id);
    message.set_roomid(room.id);
    message.set_roomtype(room.type);
    message.set_roomrate(room.rate);
    message.set_servermillistime(now_);
    message.set_forzentime(catalog().freezeSeconds);
    message.set_forzengold(room.freezeGold);
    for (const int cannon : room.cannons) message.add_validbatterys(cannon);
    for (const Player* player : players) describe(*player, *message.add_seats());
    // These fish swim already; passing true would put those in plain sight back at the edge.
    describeEach(fish, false, message);
    send(ServerCommand::EnterTable, message);
}

void View::seatTaken(const Player& player) const {
    prot::PlayerSeat message;
    describe(player, message);
    send(ServerCommand::PlayerSeat, message);
}

void View::seatLeft(int seat) const {
    prot::PlayerSeat message;
    message.set_seatnumber(seatOnScreen(seat));
    // seatTaken sends the same message without this flag, which is what tells the two apart.
    message.set_empty(true);
    send(ServerCommand::PlayerSeat, message);
}

// Carries the current state rather than a change, so the table can also send it to a player whose
// shot or cannon it refused, to set the client right.
void View::goldAndCannon(const Player& player) const {
    prot::PlayerUpdate message;
    message.set_seatnumber(seatOnScreen(player.seat));
    setPurse(message, player);
    send(ServerCommand::PlayerUpdate, message);
}

void View::experience(const Player& player) const {
    prot::PlayerExpUpdate message;
    message.set_seatnumber(seatOnScreen(player.seat));
    setProgress(message, player);
    send(ServerCommand::Experience, message);
}

void View::skin(const Player& player) const {
    prot::SkinInfo message;
    message.set_seatnumber(seatOnScreen(player.seat));
    message.set_skin(player.skin);
    send(ServerCommand::Skin, message);
}

void View::fishEntered(const std::vector<Fish>& fish) const {
    prot::FishCollection message;
    describeEach(fish, true, message);
    send(ServerCommand::FishCollection, message);
}

void View::formation() const {
    prot::FishFormatInfo message;
    message.set_t(now_);
    send(ServerCommand::Formation, message);
}

void View::freeze(int seat, int seconds) const {
    prot::ForzenScreen message;
    message.set_seatnumber(seatOnScreen(seat));
    message.set_forzentime(seconds);
    send(ServerCommand::Freeze, message);
}

void View::shot(const Player& shooter, const Aim& aim) const {
    // Both kinds of shot share these fields. The message is taken by value, so a temporary or a
    // partly filled one will do. The cannon is the player's current one, which Table::shoot sets
    // before it comes here.
    const auto fire = [&](ServerCommand command, auto message) {
        message.set_seatnumber(seatOnScreen(shooter.seat));
        message.set_batterytype(shooter.cannon);
        setPoint(message, toScreen(aim.point));
        send(command, message);
    };
    // Fish 0 means a shot at a point, with no fish locked on.
    if (aim.fish == 0) return fire(ServerCommand::Bullet, prot::Bullet{});

    prot::BulletToFish locked;
    locked.set_fid(aim.fish);
    fire(ServerCommand::BulletToFish, locked);
}

void View::fishCaught(const Player& catcher, int fish, const Reward& reward) const {
    prot::FishResult message;
    message.set_fid(fish);
    message.set_seatnumber(seatOnScreen(catcher.seat));
    message.set_defeatpid(catcher.id);
    // Table::land puts the whole worth into either gold or tickets, so the sum below is the one
    // amount and the type says which it is. A fish of multiplier 20, caught with cannon 5 at rate
    // 10, may give 1000 tickets: type 1, amount 1000.
    message.set_type(reward.tickets > 0 ? TicketCatch : GoldCatch);
    message.set_gold(static_cast<int>(reward.gold + reward.tickets));
    send(ServerCommand::FishResult, message);
}

void View::levelUp(const Level& level) const {
    prot::LevelUpInfo message;
    message.set_level(level.id);
    message.set_rewardgold(level.gold);
    send(ServerCommand::LevelUp, message);
}

void View::task(const Task& task, int caught) const {
    prot::DailyTask message;
    message.set_taskid(task.id);
    message.set_intro(task.text);
    message.set_fishid(task.fish);
    message.set_targetnum(task.count);
    message.set_proccessnum(caught);
    // Table::celebrate passes the full count for a finished task, which sets this. With a count of
    // 5, 3 caught leaves it unset.
    message.set_state(caught >= task.count);
    message.set_rewardgold(static_cast<int>(task.reward.gold));
    message.set_rewardtick(static_cast<int>(task.reward.tickets));
    send(ServerCommand::DailyTask, message);
}

void View::matchDescription(const Room& room, const std::string& text) const {
    prot::RoomDesc message;
    message.set_roomid(room.id);
    message.set_content(text);
    send(ServerCommand::MatchDescription, message);
}

void View::matchRanks(const Room& room, const std::string& json) const {
    prot::RoomMatchRank message;
    message.set_roomid(room.id);
    message.set_rankinfo(json);
    send(ServerCommand::MatchRank, message);
}

// The layout of the fields depends on the room's type. Table::awardPrize joins name and place for
// a VIP match, and id, name, place and prize text for the others.
void View::matchResult(const Room& room, const std::string& fields) const {
    prot::Notice message;
    message.set_type(room.type);  // each type of match room has the diploma of the same number
    message.set_content(fields);
    send(ServerCommand::Notice, message);
}

}  // namespace server
