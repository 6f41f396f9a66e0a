/*
 * Keeps a session for each connected peer and a list of tables, and moves them along on a clock of
 * its own. A session starts without a seat; enterRoom gives it a player at a table, and unseat
 * takes that away again, whatever the cause. handle turns a frame into a Command, which goes to
 * the session itself or, if it is seated, to its table. advance plays the ticks that have come due
 * and drops idle connections.
 */
#include "game/Hall.h"

#include <fmt/format.h>

#include <utility>

#include "base/Text.h"
#include "game/Command.h"
#include "store/Store.h"

namespace server {
namespace {

constexpr Millis longestSilence = 10 * oneMinute;
// A client enters its room as soon as it has connected, and connects again for the next room.
constexpr Millis longestWithoutSeat = 10 * oneSecond;
constexpr float smallestWindow = 100;

// Why this player may not enter this room, or nothing.
std::string objectionTo(const std::optional<Account>& account, const Room* room) {
    if (!account) return "登录已失效，请重新登录。";
    if (!room) return "这个房间没有开放。";
    if (account->vipLevel < room->vipLevel) return fmt::format("达到VIP{}才能进入这个房间。", room->vipLevel);
    // With a limit of 1000, a player with 1000 gold is refused and one with 1001 enters. With
    // -5000, 1 to 4999 gold enters and 5000 is too much.
    if (account->gold <= std::max(room->limit, 0)) return "您的金币不够进入这个房间。";
    if (room->limit < 0 && account->gold >= -room->limit) return "您的金币太多了，请到更高级的房间去吧。";
    return "";
}

}  // namespace

Hall::Hall(Store& store, std::uint64_t seed)
    : store_{store}, random_{seed}, clockReading_{store.now()}, now_{clockReading_} {}

void Hall::connected(Peer& peer) {
    sessions_.emplace(&peer, Session{.view = View{peer, now_}, .seatlessSince = now_});
}

void Hall::handle(Peer& peer, const std::string& frameBody) {
    Session& session = sessions_.at(&peer);
    session.view.noteHeard();
    try {
        dispatch(session, Command{frameBody});
    } catch (const std::exception& error) {
        logLine(fmt::format("dropping a client: {}", error.what()));
        peer.hangUp();
    }
}

void Hall::disconnected(Peer& peer) {
    // The player has to leave first, since it uses the view that lives in the session.
    unseat(sessions_.at(&peer));
    sessions_.erase(&peer);
}

void Hall::advance() {
    const Millis reading = store_.now();
    // A clock that was set back adds nothing. What falls short of a tick stays in lag_: if a tick
    // were 50 ms, a lag of 120 would play two and leave 20.
    lag_ += std::max<Millis>(reading - std::exchange(clockReading_, reading), 0);
    while (lag_ >= tickLength) {
        // An empty hall has nothing to play through, however long the machine slept.
        const Millis step = tables_.empty() ? lag_ - lag_ % tickLength : tickLength;
        lag_ -= step;
        now_ += step;
        for (Table& table : tables_) table.tick();
        // This stands outside the walk over the tables, because unseating a player can remove a
        // table.
        dropTheIdle();
    }
}

void Hall::accountChanged(PlayerId player) {
    Session* session = sessionOf(player);
    if (!session) return;
    // The token kept from sitting down is tried again, so a session whose token no longer holds
    // loses its seat here.
    if (const auto account = store_.authenticate(player, session->token)) {
        session->table->refresh(*session->player, *account);
    } else {
        kick(*session, View::Kick::LoggedInElsewhere);
    }
}

void Hall::close() {
    for (auto& [peer, session] : sessions_) {
        if (session.player) kick(session, View::Kick::Maintenance);
    }
}

void Hall::dispatch(Session& session, const Command& command) {
    switch (command.id()) {
        case ClientCommand::Heartbeat: return session.view.heartbeat();
        case ClientCommand::CheckRoom: return checkRoom(session, command);
        case ClientCommand::EnterRoom: return enterRoom(session, command);
        // Gives up the seat but not the connection, which may enter another room before
        // longestWithoutSeat runs out.
        case ClientCommand::ExitRoom: return unseat(session);
        default:
            // The rest can still be under way when a player leaves, so without a seat it is no offence.
            if (session.player) play(*session.table, *session.player, command);
    }
}

void Hall::play(Table& table, Player& player, const Command& command) {
    switch (command.id()) {
        case ClientCommand::SceneLoaded: return table.sceneLoaded(player);
        // This can unseat the player and remove the table, so neither may be used afterwards.
        case ClientCommand::UpdateGold: return accountChanged(player.id);
        case ClientCommand::ChooseCannon: return table.chooseCannon(player, command.number(0));
        case ClientCommand::Shoot:
            return table.shoot(player, command.number(0), {player.view->toTable(command.point(1))});
        case ClientCommand::Hits: return table.reportHits(player, command.number(0), command.fishIds(1));
        case ClientCommand::RobotHits: return table.reportRobotHits(player, command.bigNumber(0), command.fishIds(1));
        case ClientCommand::ExplosionHits: return table.reportExplosion(player, command.number(0), command.fishIds(1));
        case ClientCommand::Freeze: return table.freeze(player);
        case ClientCommand::MatchDescription: return table.showMatchDescription(player);
        case ClientCommand::MatchRank: return table.showMatchRanks(player);
        case ClientCommand::Gm:
            return logLine(fmt::format("ignoring a GM command from player {}: {}", player.id, command.text(0)));
        default: return;
    }
}

// This command carries no token, so it only advises; enterRoom decides.
void Hall::checkRoom(Session& session, const Command& command) {
    const int room = command.number(0);
    session.view.roomCheck(room,
                           objectionTo(store_.accounts.find(command.bigNumber(1)), findById(catalog().rooms, room)));
}

void Hall::enterRoom(Session& session, const Command& command) {
    const Room* room = findById(catalog().rooms, command.number(0));
    const Point window = command.point(2);
    const std::string& token = command.text(4);
    const auto account = store_.authenticate(command.bigNumber(1), token);
    if (const std::string objection = objectionTo(account, room); !objection.empty())
        return session.view.error(objection);
    // The whole table hears of a player sitting down.
    if (!sittingDown_[account->id].takes(now_)) return session.view.error("进入房间太频繁了，请稍后再试。");

    // The old seat goes only after the last check that could refuse the new one. From here on
    // sessionOf can find only another connection of this account, and kicking that one leaves the
    // account a single seat.
    unseat(session);
    if (Session* earlier = sessionOf(account->id)) kick(*earlier, View::Kick::LoggedInElsewhere);

    Table& table = tableIn(*room);
    session.token = token;
    // A side shorter than smallestWindow, zero and negative ones included, counts as 100.
    session.view.setWindow({std::max(window.x, smallestWindow), std::max(window.y, smallestWindow)});
    session.player = &table.join(*account, session.view);
    session.table = &table;
}

Table& Hall::tableIn(const Room& room) {
    for (Table& table : tables_) {
        if (&table.room() == &room && table.isJoinable()) return table;
    }
    // A list leaves its other elements in place, so the table pointers in the sessions stay good
    // while tables come and go.
    return tables_.emplace_back(++lastTableId_, room, store_, random_, now_);
}

Hall::Session* Hall::sessionOf(PlayerId player) {
    for (auto& [peer, session] : sessions_) {
        if (session.player && session.player->id == player) return &session;
    }
    return nullptr;
}

// The connection stays, since closing it could lose the message.
void Hall::kick(Session& session, View::Kick why) {
    session.view.kick(why);
    unseat(session);
}

void Hall::unseat(Session& session) {
    if (!session.player) return;
    // Both pointers are cleared before leave runs, so the session already counts as seatless in
    // whatever that sets off.
    std::exchange(session.table, nullptr)->leave(*std::exchange(session.player, nullptr));
    session.seatlessSince = now_;
    tables_.remove_if([](const Table& table) { return table.people() == 0; });
}

// A connection without a seat only holds a place, so it does not hold one for long, whatever it says.
void Hall::dropTheIdle() {
    // A pace at rest acts like a new one, so dropping it changes nothing and the map holds only
    // recent accounts.
    std::erase_if(sittingDown_, [this](const auto& entry) { return entry.second.isAtRest(now_); });
    for (auto& [peer, session] : sessions_) {
        const bool seatless = !session.player && now_ - session.seatlessSince >= longestWithoutSeat;
        // With a seat, ten minutes of silence end the connection. Without one, ten seconds do,
        // even if heartbeats keep coming.
        if (!seatless && session.view.silence() < longestSilence) continue;
        unseat(session);
        // The session is not erased here, which would upset the walk over sessions_; that waits
        // until disconnected is called.
        peer->hangUp();
    }
}

}  // namespace server
