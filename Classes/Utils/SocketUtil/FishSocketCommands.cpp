// The commands of `FishSocketUtil`.
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "Utils/bridge/BridgeUtils.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"
#include "common/Texts.h"
#include "commond/RequestProt.pb.h"
#include "engine/core/Log.h"

using engine::formatted;
using engine::logLine;
using org::gameserver::prot::Request;
using std::to_string;

namespace {

// The values go out as the request's `cmdid`, so changing one changes what the server is asked
// for. They have gaps, such as the one from 101006 to 101009, so a new command needs its number
// written out. They are separate from the 50xxxx ids in `SocketCmdType.h`, which name what comes
// in.
enum class Command {
    test = 100007,
    heartbeat = 100008,
    gm = 100009,
    updateGoldInfo = 100010,
    checkroom = 101000,
    room = 101001,
    shoot = 101002,
    shootMode = 101003,
    hits = 101004,
    exitroom = 101005,
    robotHits = 101006,
    explosionHits = 101009,
    frozenScreen = 101010,
    completeloadingscene = 101011,
    queryMatchDesc = 101012,
    queryMatchRank = 101013,
};

// Goes out as the sixth parameter of `room`.
constexpr auto protocolVersion = "1.1";
// Kept as text because `reconnect` takes the service as a string.
constexpr auto defaultGamePort = "6001";

// Parameters carry no names, only positions, so the order in the list is part of the protocol.
// `shootMode(3)` becomes cmdid 101003 with the single parameter "3".
Request request(Command command, std::initializer_list<std::string> params = {}) {
    Request request;
    request.set_cmdid(static_cast<int>(command));
    for (const auto& param : params) request.add_params(param);
    return request;
}

// The callback keeps the pointer and not a copy, so `line` must outlive it, as a string literal
// does. The number it is called with is ignored.
SocketCallback logging(const char* line) {
    return [line](int) { logLine(line); };
}

// Logs the error and puts `event` on the hub without a message. Steps of entering a room pass
// `ROOM_CONNECTION_FAILED`, which lets listeners tell a failed entry from a lost command. Like
// `logging`, it keeps only the pointer to `name`.
SocketFailureCallback reporting(const char* name, SocketFailure event = COMMAND_NOT_SENT) {
    return [name, event](std::error_code error) {
        logLine("%s Error_message :%s", name, error.message());
        // Whoever listens now is waiting for the newer connection.
        if (error != supersededConnection) CommonMsgHandler::sharedMsgHandler()->addEvent({event, nullptr});
    };
}

struct Address {
    std::string host;
    std::string service;
};

// The first entry with the room's id decides. Host and port are chosen as a pair: the default host
// goes with port 6001, and a listed port is never combined with it.
Address serverOfRoom(int roomId) {
    for (const RoomServer& server : CommonGlobal::getInstance()->getGameRoomServer().servers) {
        logLine("gameId: %d ip: %s, port: %d", server.game_id, server.host, server.port);
        if (server.game_id != roomId) continue;
        // A match without a host ends the search, so a later entry with the same id is not tried
        // and the default address is used.
        if (server.host.empty()) break;

        logLine("ip: %s, port: %d", server.host, server.port);
        return {server.host, to_string(server.port)};
    }
    return {setting("default_game_host"), defaultGamePort};
}

}  // namespace

// Works in two stages: the check is sent only once the new connection reports success, as before
// that there is nothing to carry it. The request is built now and copied into the callback, so it
// keeps the ids given here. Failure of either stage raises `ROOM_CONNECTION_FAILED`. The callback
// holds `this`, so it must not run after this object is gone.
void FishSocketUtil::checkroom(int roomId, long userId) {
    auto ask = [this, check = request(Command::checkroom, {to_string(roomId), to_string(userId)})](int) {
        // Runs on the I/O thread, where `sendSocket` is the one method that may be called.
        sendSocket(check, logging("check_room_success_func call"), reporting("check_room", ROOM_CONNECTION_FAILED));
    };
    const Address server = serverOfRoom(roomId);
    reconnect(server.host, server.service, ask, reporting("check_room_Connect", ROOM_CONNECTION_FAILED));
}

// Opens no connection of its own but uses the one that `checkroom` made. The current room id is
// set before the request is sent, and a failed send does not set it back.
void FishSocketUtil::room(int roomId, long userId, int width, int height) {
    auto* global = CommonGlobal::getInstance();
    const std::string deviceName = BridgeUtils::getInstance()->getDeviceName();
    logLine("deviceName=%s", deviceName);
    global->setCurrentRoomId(roomId);
    sendSocket(request(Command::room,
                       {to_string(roomId), to_string(userId), to_string(width), to_string(height),
                        global->getLoginProt().tag, protocolVersion, global->getBaseGameInfo().channel, deviceName}),
               logging("room_success_func call"), reporting("room", ROOM_CONNECTION_FAILED));
}

void FishSocketUtil::completeloadingscene() {
    sendSocket(request(Command::completeloadingscene), {}, reporting("completeloadingscene"));
}

// Only tells the server: the connection stays open and the current room id is left as it was. The
// log line means that the request was handed over, not that it was written.
void FishSocketUtil::exitroom() {
    sendSocket(request(Command::exitroom), {}, reporting("exitroom"));
    logLine("exitroom");
}

// Sends a single beat; the caller sets the pace.
void FishSocketUtil::heartbeat() {
    sendSocket(request(Command::heartbeat), {}, reporting("heartbeat"));
}

// A shot without a cannon, or with an x of exactly 0, is dropped without a log line or an event.
// Coordinates travel as text with two decimals, so 12.5 is sent as "12.50".
void FishSocketUtil::shoot(int cannonId, float x, float y) {
    if (cannonId == 0 || x == 0) return;
    sendSocket(request(Command::shoot, {to_string(cannonId), formatted("%.2f", x), formatted("%.2f", y)}), {},
               reporting("shoot"));
}

void FishSocketUtil::shootMode(int level) {
    sendSocket(request(Command::shootMode, {to_string(level)}), {}, reporting("shootMode"));
}

// The list stays one parameter, however many fish it names: "[4,7]" is passed on as it is and not
// split.
void FishSocketUtil::hits(int cannonId, const std::string& fishIds) {
    sendSocket(request(Command::hits, {to_string(cannonId), fishIds}), {}, reporting("hits"));
}

// The first parameter is a player's id, 64 bits wide, where `hits` sends a cannon's.
void FishSocketUtil::robotHits(std::int64_t playerId, const std::string& fishIds) {
    sendSocket(request(Command::robotHits, {to_string(playerId), fishIds}), {}, reporting("robotHits"));
}

void FishSocketUtil::explosion_hits(int bombId, const std::string& fishIds) {
    sendSocket(request(Command::explosionHits, {to_string(bombId), fishIds}), {}, reporting("explosion_hits"));
}

// Has no failure callback, so unlike most commands it raises no `COMMAND_NOT_SENT` when it cannot
// be sent.
void FishSocketUtil::frozenScreen(int n) {
    sendSocket(request(Command::frozenScreen, {to_string(n)}), {}, {});
    logLine("frozenScreen");
}

void FishSocketUtil::updateGoldInfo() {
    sendSocket(request(Command::updateGoldInfo), {}, reporting("updateGoldInfo"));
}

void FishSocketUtil::queryMatchDesc() {
    sendSocket(request(Command::queryMatchDesc), {}, reporting("queryMatchDesc"));
}

void FishSocketUtil::queryMatchRank() {
    sendSocket(request(Command::queryMatchRank), {}, reporting("queryMatchRank"));
}

// The whole command line travels as one parameter, spaces included.
void FishSocketUtil::gm(const std::string& command) {
    sendSocket(request(Command::gm, {command}), {}, reporting("gm"));
}

// Passes no callbacks, so neither success nor failure is reported to the game.
void FishSocketUtil::test() {
    sendSocket(request(Command::test), {}, {});
}
