/*
 * Plays the game server's side of a real socket. Messages go out as frames built from text, and
 * the game's requests are read back as lines. `framesSent_` and `framesRead_` are held against the
 * game's own traffic counts, so that sending returns once the game has the frame, and reading
 * takes no more than the game has written. Both counts start again with each connection that is
 * taken.
 */
#include "Classes/support/ScriptedServer.h"

#include <google/protobuf/text_format.h>
#include <netinet/in.h>

#include "Utils/SocketUtil/CmdTypeMap.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "common/CommonGlobal.h"
#include "commond/RequestProt.pb.h"
#include "lobby/login/LoadingScene.h"
#include "proxy/PriorEnterRoomSocketProxy.h"

namespace {

constexpr int heartbeatCommand = 100008;

// Four bytes, highest first: 300 becomes 00 00 01 2C.
std::string word(std::size_t value) {
    const std::uint32_t bigEndian = htonl(static_cast<std::uint32_t>(value));
    return {reinterpret_cast<const char*>(&bigEndian), sizeof bigEndian};
}

std::string serialised(SOCKET_CMD_TYPE id, const std::string& fields) {
    using namespace google::protobuf;
    const auto* type =
        DescriptorPool::generated_pool()->FindMessageTypeByName(CmdTypeMap::getInstance()->getCmdTypeMap().at(id));
    const std::unique_ptr<google::protobuf::Message> message{
        MessageFactory::generated_factory()->GetPrototype(type)->New()};
    // Merging lets a later value replace an earlier one of a singular field, which `sitDown`
    // relies on for its defaults.
    if (!TextFormat::MergeFromString(fields, message.get())) throw std::invalid_argument{fields};
    return message->SerializeAsString();
}

LinkTraffic traffic() {
    return FishSocketUtil::getInstance()->traffic();
}

}  // namespace

ScriptedServer::ScriptedServer(const GameOptions& options) : TestGame(options) {
    GameRoomServerObject list;
    list.servers = {{.host = "127.0.0.1", .port = peer.port(), .game_id = roomId}};
    CommonGlobal::getInstance()->setGameRoonServer(list);
    CommonGlobal::getInstance()->editLoginProt().player_id = playerId;
}

ScriptedServer& ScriptedServer::queue(SOCKET_CMD_TYPE id, const std::string& fields) {
    const std::string body = serialised(id, fields);
    // The length counts the body alone, without the command id between them.
    peer.send(word(body.size()) + word(id) + body);
    ++framesSent_;
    while (traffic().framesReceived < framesSent_) std::this_thread::yield();
    return *this;
}

ScriptedServer& ScriptedServer::say(SOCKET_CMD_TYPE id, const std::string& fields) {
    queue(id, fields).step();
    return *this;
}

std::vector<std::string> ScriptedServer::commands() {
    std::vector<std::string> lines;
    // The loop's own increment also counts heartbeats, which are read off the socket though not
    // reported.
    for (const auto written = traffic().framesSent; framesRead_ < written; ++framesRead_) {
        // Requests carry their id inside the message, so only a length precedes them, again
        // highest byte first.
        std::size_t length = 0;
        for (const unsigned char byte : peer.receive(4)) length = length << 8U | byte;
        org::gameserver::prot::Request request;
        request.ParseFromString(peer.receive(length));
        if (request.cmdid() == heartbeatCommand) continue;

        lines.push_back(std::to_string(request.cmdid()));
        for (const std::string& param : request.params()) lines.back() += " " + param;
    }
    return lines;
}

void ScriptedServer::listRoom(Game room) {
    // Overrides the caller's id, so that the record belongs to the room that `knock` enters.
    room.id = roomId;
    GameRoomList list;
    list.games = {room};
    CommonGlobal::getInstance()->setGameRoomListInfo(list);
}

ScriptedServer& ScriptedServer::knock() {
    PriorEnterRoomSocketProxy::getInstance()->CheckRoom(roomId, playerId);
    return takeConnection();
}

ScriptedServer& ScriptedServer::takeConnection() {
    peer.accept();
    while (traffic().state == LinkTraffic::connecting) std::this_thread::yield();
    framesSent_ = framesRead_ = 0;
    return *this;
}

ScriptedServer& ScriptedServer::sitDown(const std::string& fields) {
    // Repeated fields would add to the defaults instead of replacing them, so these are left out
    // when `fields` contains the name anywhere. The rate needs no such check: `fields` comes last,
    // and "roomRate: 20" wins over 10.
    const auto unlessGiven = [&fields](const std::string& name, const std::string& value) {
        return fields.find(name) == std::string::npos ? name + value : "";
    };
    const std::string alone = formatted("{playerId: %d name: 'Ann' battery: 1 golden: 1000 level: 3} ", playerId);
    LoadingScene::loadTableArt();
    knock().say(CMD_OPEN_ROOM_CHECKER);
    say(CMD_ENTER_TABLE,
        "roomRate: 10 " + unlessGiven("seats", alone) + unlessGiven("validBatterys", ": [1, 2, 5] ") + fields);
    // Drops what the entry itself sent, so that the test's first `commands` shows only what came
    // after.
    commands();
    return *this;
}

ScriptedServer& ScriptedServer::addFish(int id, int model, Vec2 at) {
    // One unit of way in 9,000,000 ms, or 2.5 hours: in a minute the fish moves less than 0.01.
    return say(CMD_FISH, formatted("fid: %d mid: %d routes {x: %f y: %f} routes {x: %f y: %f millisTime: 9000000}", id,
                                   model, at.x, at.y, at.x + 1, at.y));
}
