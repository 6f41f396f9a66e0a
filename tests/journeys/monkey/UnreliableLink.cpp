#include "journeys/monkey/UnreliableLink.h"

#include <thread>

#include "Utils/SocketUtil/FishSocketUtil.h"

namespace {

/// Long enough for the game to give the server up.
constexpr int longestStallMillis = 40'000;

template <class Condition>
LinkTraffic gamesTrafficOnce(Condition holds) {
    while (true) {
        const LinkTraffic traffic = FishSocketUtil::getInstance()->traffic();
        if (holds(traffic)) return traffic;
        std::this_thread::yield();
    }
}

std::size_t bodyLength(std::string_view header) {
    std::size_t length = 0;
    for (const unsigned char byte : header.substr(0, 4)) length = length << 8 | byte;
    return length;
}

}  // namespace

void UnreliableLink::pump() {
    const LinkTraffic game = gamesTrafficOnce([](const auto& link) { return link.state != LinkTraffic::connecting; });
    if (game.state == LinkTraffic::closed || game.serverPort != port()) return connection_.reset();

    const bool isNew = !connection_ || game.clientPort != game_.farPort();
    if (isNew) acceptGame(game.clientPort);
    take(connection_->up, game_, game.framesSent);
    if (weather_.brings(isNew ? 0.15 : 0.0005) || !exchangeWithServer()) return drop();

    Lane& down = connection_->down;
    passOn(down, game_);
    if (game.framesReceived == down.passedOn) return;
    // The game may give the connection up meanwhile, as it does when too much comes while it is in the background,
    // and then hears no more of it.
    gamesTrafficOnce([&](const auto& link) {
        return link.framesReceived == down.passedOn || link.state != LinkTraffic::open ||
               link.clientPort != game.clientPort;
    });
}

/// Passes over the connections that the game gave up within one frame.
void UnreliableLink::acceptGame(int clientPort) {
    do {
        game_.accept();
    } while (game_.farPort() != clientPort);
    connection_ = std::make_unique<Connection>();
    connection_->server.connect(servers_.gamePort());
}

bool UnreliableLink::exchangeWithServer() {
    Connection& connection = *connection_;
    passOn(connection.up, connection.server);
    while (true) {
        const server::TrafficByClient clients = servers_.settle();
        const auto served = clients.find(static_cast<std::uint16_t>(connection.server.port()));
        if (served == clients.end()) return false;
        take(connection.down, connection.server, served->second.sent);
        if (served->second.received == connection.up.passedOn) return true;
    }
}

void UnreliableLink::take(Lane& lane, const TcpPeer& from, std::uint64_t framesSent) {
    for (; lane.taken < framesSent; ++lane.taken) {
        std::string frame = from.receive(lane.headerBytes);
        const std::size_t length = bodyLength(frame);
        if (length > 0) frame += from.receive(length);
        // Cut short where the other end has hung up, and the next pump hears of it.
        if (frame.size() < lane.headerBytes + length) return;

        const int mostDelay = weather_.brings(0.001) ? longestStallMillis : weather_.brings(0.1) ? 1500 : 0;
        lane.waiting.push_back({frame, weather_.within(mostDelay)});
        if (weather_.brings(0.1)) lane.waiting.push_back({frame, weather_.within(100)});
    }
}

void UnreliableLink::passOn(Lane& lane, const TcpPeer& to) {
    while (!lane.waiting.empty() && (lane.waiting.front().due <= Weather::now() || weather_.isCalm())) {
        to.send(lane.waiting.front().bytes);
        lane.waiting.pop_front();
        ++lane.passedOn;
    }
}

void UnreliableLink::drop() {
    connection_.reset();
    game_.hangUp();
    gamesTrafficOnce([](const auto& link) { return link.state == LinkTraffic::closed; });
}
