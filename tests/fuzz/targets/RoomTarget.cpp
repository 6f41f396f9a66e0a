// The game has asked to enter a room, and the input plays the game server. Each line is one of:
//
//     Bullet seatNumber: 1 x: 5     a message; what does not read as protobuf's text format is sent as it stands
//     room TYPE DESCRIPTION         what the room list says of this room
//     wait 2                        a player's step (Playing.h), before which the messages so far arrive
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <netinet/in.h>
#include <thread>

#include "Classes/support/TestGame.h"
#include "Utils/SocketUtil/CmdTypeMap.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "common/CommonGlobal.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Store.h"
#include "fuzz/targets/FuzzTarget.h"
#include "fuzz/targets/Playing.h"
#include "lobby/login/LoadingScene.h"
#include "proxy/PriorEnterRoomSocketProxy.h"
#include "room/models/FishGameData.h"
#include "support/TcpPeer.h"

namespace {

namespace protobuf = google::protobuf;

constexpr int playerId = 77;
constexpr int roomId = 5;

std::string bodyOf(const std::string& typeName, std::string_view fields) {
    const auto* type = protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(typeName);
    const std::unique_ptr<protobuf::Message> message{
        protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New()};
    const bool isText = protobuf::TextFormat::MergeFromString(std::string{fields}, message.get());
    return isText ? message->SerializePartialAsString() : std::string{fields};
}

/// Empty when there is no message of that name.
std::string frameOf(std::string_view name, std::string_view fields) {
    for (const auto& [id, typeName] : CmdTypeMap::getInstance()->getCmdTypeMap()) {
        if (typeName.substr(typeName.rfind('.') + 1) != name) continue;
        const std::string body = bodyOf(typeName, fields);
        const std::array header{htonl(static_cast<std::uint32_t>(body.size())), htonl(id)};
        return std::string{reinterpret_cast<const char*>(header.data()), sizeof header} + body;
    }
    return {};
}

/// The server's end of one entry.
class Link {
public:
    Link() {
        GameRoomServerObject list;
        list.servers = {{.host = "127.0.0.1", .port = peer_.port(), .game_id = roomId}};
        CommonGlobal::getInstance()->setGameRoonServer(list);
        PriorEnterRoomSocketProxy::getInstance()->CheckRoom(roomId, playerId);
        peer_.accept();
        while (traffic().state == LinkTraffic::connecting) std::this_thread::yield();
        clientPort_ = traffic().clientPort;
    }

    void queue(const std::string& frame) {
        queued_ += frame;
        ++frames_;
    }

    /// Returns when the hub has all that was queued, unless the game has given this connection up.
    void deliver() {
        if (queued_.empty() || !isHeard(traffic())) return;
        peer_.send(std::exchange(queued_, {}));
        for (auto now = traffic(); isHeard(now) && now.framesReceived < frames_;) now = traffic();
    }

private:
    static LinkTraffic traffic() { return FishSocketUtil::getInstance()->traffic(); }
    bool isHeard(const LinkTraffic& now) const {
        return now.state == LinkTraffic::open && now.clientPort == clientPort_;
    }

    TcpPeer peer_;
    std::uint16_t clientPort_ = 0;
    std::string queued_;
    std::uint64_t frames_ = 0;
};

void listRoom(std::string_view record) {
    const auto type = static_cast<int>(takeNumber(record, 0, 4));
    GameRoomList list;
    list.games = {{.id = roomId, .limit = -500'000, .type = type, .description = std::string{record}},
                  {.id = roomId + 1, .limit = 5000, .type = Game::ordinaryRoom}};
    CommonGlobal::getInstance()->setGameRoomListInfo(list);
}

struct NoWebServer {
    TcpPeer shutDoor{TcpPeer::Door::shut};
};

class RoomTarget : public FuzzTarget, NoWebServer, TestGame {
public:
    RoomTarget() : TestGame({.window = fuzzWindow, .settings = {{"lobby_port", std::to_string(shutDoor.port())}}}) {
        stopWatching();
        LoadingScene::loadTableArt();
        Store::get().set(showEffectKey, true);
    }

    void run(std::string_view input) override {
        CommonGlobal::getInstance()->setLoginPort({});
        CommonGlobal::getInstance()->editLoginProt().player_id = playerId;
        listRoom("1");

        Link link;
        for (int steps = 0; steps < maxSteps && !input.empty(); ++steps) follow(takeUntil(input, '\n'), link);
        link.deliver();
        step(3);
        clearStage(*this);
    }

private:
    void follow(std::string_view line, Link& link) {
        const std::string_view verb = takeUntil(line, ' ');
        if (verb == "room") return listRoom(line);
        if (const std::string frame = frameOf(verb, line); !frame.empty()) return link.queue(frame);
        link.deliver();
        play(*this, verb, line);
    }

    void beforeFrame() override { HttpClient::get().waitForTransfers(); }

    protobuf::LogSilencer ofParseErrors_;
};

}  // namespace

std::unique_ptr<FuzzTarget> FuzzTarget::room() {
    return std::make_unique<RoomTarget>();
}
