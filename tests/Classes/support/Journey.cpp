/*
 * Keeps the game and its local servers in step. Before a frame runs, `beforeFrame` hands the
 * servers the test's time, then blocks until the web requests are answered and the game link has
 * nothing under way. Answers held back on purpose are counted in `heldReplies` and `held_`, so
 * that the waiting can leave them out.
 */
#include "Classes/support/Journey.h"

#include "Utils/SocketUtil/FishSocketUtil.h"
#include "activity/centre/ActivityLayer.h"
#include "common/CommonGlobal.h"
#include "engine/io/HttpClient.h"
#include "http/HttpUtils.h"
#include "lobby/FishLobbyScene.h"

namespace {

// Rounds down, before the epoch too: -0.5 ms gives -1, where a plain cast would give 0.
server::Millis millisOf(Clock::WallTime time) {
    return std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

ServersOwner::ServersOwner(Clock::WallTime start, std::uint64_t seed)
    : now_(millisOf(start)),
      servers(
          {.dataDir = directory_.path(), .clock = [this] { return now_.load(); }, .seed = seed, .passwordRounds = 1}) {}

GameOptions ServersOwner::pointedAtServers(GameOptions options) const {
    // `emplace` leaves a port alone that the test has set itself.
    options.settings.emplace("lobby_port", std::to_string(servers.webPort()));
    return options;
}

void ServersOwner::setServerTime(Clock::WallTime time) {
    now_ = millisOf(time);
}

Journey::Journey(const GameOptions& options, std::uint64_t seed)
    : ServersOwner(options.start, seed), TestGame(pointedAtServers(options)) {}

Journey& Journey::signIn(const Arrangement& arrange) {
    HttpUtils* web = HttpUtils::sharedHttpUtils();
    const auto logIn = [&] {
        web->QiHuSDKLoginRequest("traveller", "the-store's-token");
        waitForWeb();
    };
    web->checkGameVersion();
    waitForWeb();
    logIn();
    if (arrange) {
        // The player's id comes with the first login's reply, so the account can be changed only
        // now, and a second login shows the game the result.
        store().edit(player(), arrange);
        logIn();
    }
    web->qryGameInfoList();
    waitForWeb();
    return *this;
}

Journey& Journey::toLobby(const Arrangement& arrange) {
    signIn(arrange);
    Stage::get().replaceScene(FishLobbyScene::create());
    advance(2, 0.5);
    if (find<ActivityLayer>()) back();
    return *this;
}

server::PlayerId Journey::player() const {
    return CommonGlobal::getInstance()->getLoginProt().player_id;
}

void Journey::sendRequestsTo(int port) {
    VersionInfo version = CommonGlobal::getInstance()->getGameVersionInfo();
    version.other_port = port;
    CommonGlobal::getInstance()->setGameVersionInfo(version);
}

void Journey::sendLoginsTo(int port) {
    VersionInfo version = CommonGlobal::getInstance()->getGameVersionInfo();
    version.lr_port = port;
    CommonGlobal::getInstance()->setGameVersionInfo(version);
}

void Journey::interpose(Alteration alter) {
    front_ = std::make_unique<CannedWebServer>(
        [this, alter = std::move(alter),
         relay = CannedWebServer::relayingTo(servers.webPort())](const CannedWebServer::Request& request) {
            CannedWebServer::Reply reply = relay(request);
            alter(request, reply);
            // Counted before the reply is handed back, so that frames stop waiting for this
            // request.
            if (reply.hangs) ++held_;
            return reply;
        });
    sendRequestsTo(front_->port());
}

void Journey::releaseHeld() {
    // Zeroed first, so that frames wait for the released answers again. There must have been an
    // `interpose` before.
    held_ = 0;
    front_->releaseHanging();
}

std::size_t Journey::held() {
    waitForAllButHeld();
    return held_;
}

void Journey::beforeFrame() {
    setServerTime(Clock::get().wallTime());
    waitForAllButHeld();
    while (!isLinkSettled()) std::this_thread::yield();
}

// Both directions are compared by frame counts under the client's port. If the game wrote 3 frames
// and the server has read 2, the link is not settled. A connection that the server does not list
// yet is not settled either, while a closed link, or one to another server, has nothing to wait
// for.
bool Journey::isLinkSettled() {
    const LinkTraffic asked = FishSocketUtil::getInstance()->traffic();
    if (asked.state == LinkTraffic::connecting) return false;

    const server::TrafficByClient clients = servers.settle();
    if (asked.state == LinkTraffic::closed || asked.serverPort != servers.gamePort()) return true;
    const auto served = clients.find(asked.clientPort);
    // The game's count is read afresh here, since answers may have arrived while the servers
    // settled.
    return served != clients.end() && served->second.received == asked.framesSent &&
           served->second.sent == FishSocketUtil::getInstance()->traffic().framesReceived;
}

/// A request that waits behind a held one would otherwise hold up the test for good.
void Journey::waitForAllButHeld() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds{60};
    // With 3 transfers left, one in `heldReplies` and one in `held_`, 3 > 2 and the wait goes on;
    // at 2 it ends.
    while (HttpClient::get().transfersLeft() > heldReplies + held_) {
        if (std::chrono::steady_clock::now() > giveUp) {
            throw std::runtime_error{formatted("%zu requests are unanswered, of which %zu are held",
                                               HttpClient::get().transfersLeft(), heldReplies + held_.load())};
        }
        std::this_thread::yield();
    }
}

void Journey::waitForWeb() {
    waitUntil([] { return HttpClient::get().isIdle(); });
}
