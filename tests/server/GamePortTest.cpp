// The game port when other machines of the network, which other loopback addresses stand for, crowd it, and both
// ports when the process has no descriptor left.
#include <sys/socket.h>
#include <unistd.h>

#include <list>

#include "GameClient.h"
#include "Loopback.h"
#include "NoDescriptorsLeft.h"
#include "ServerFixture.h"

using namespace std::chrono_literals;

namespace {

constexpr int lagoon = 1;

class GamePort : public ServerFixture {
protected:
    GamePort() : ServerFixture{{.gamePlaces = {.inAll = 8, .fromOneAddress = 2}}} {}

    std::uint16_t port() const { return servers.gamePort(); }
};

using BothPorts = ServerFixture;

}  // namespace

// Three machines each hold their share of idle connections, and open another as soon as one is closed, be it by the
// rule for connections without a seat or to make room. With the two players who sat down before, that fills the port.
TEST_F(GamePort, AMachineWithFewerConnectionsGetsInWhileIdlersFillItAndTheSeatedPlayOn) {
    const WebClient dan = guest("dan");
    GameClient annAtTable{port()};
    GameClient danAtTable{port()};
    annAtTable.enter(ann, lagoon);
    danAtTable.enter(dan, lagoon);
    servers.settle();

    std::map<std::string, std::list<GameClient>> idlers;
    for (const char* address : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) idlers.try_emplace(address);
    const WebClient bob = guest("bob");
    for (int round = 0; round < 3; ++round) {
        for (auto& [address, connections] : idlers) {
            connections.remove_if([](GameClient& idler) { return idler.wasDropped(); });
            while (connections.size() < 2) connections.emplace_back(port(), address.c_str());
        }
        servers.settle();

        GameClient bobAtTable{port(), "127.0.0.5"};
        bobAtTable.enter(bob, lagoon);
        bobAtTable.net(1, {});
        annAtTable.send(Do::Heartbeat);
        servers.settle();
        EXPECT_EQ(bobAtTable.count(Got::EnterTable), 1) << round;
        EXPECT_FALSE(bobAtTable.wasDropped()) << round;
        EXPECT_EQ(annAtTable.count(Got::Heartbeat), round + 1);
        for (auto& [address, connections] : idlers) {
            EXPECT_LE(std::ranges::count_if(connections, [](GameClient& idler) { return !idler.wasDropped(); }), 2);
        }
        pass(11 * oneSecond);
    }
    EXPECT_FALSE(annAtTable.wasDropped());
    EXPECT_FALSE(danAtTable.wasDropped());
}

TEST_F(BothPorts, WaitWithoutSpinningWhileNoDescriptorIsLeftAndTakeClientsAgainAfter) {
#ifdef CHECKS_CALLS_THROUGH_PIPES
    GTEST_SKIP() << "the sanitizer that checks virtual calls cannot do so without a descriptor; the build under "
                    "ThreadSanitizer runs this test";
#endif
    const int gamePort = servers.gamePort();
    const int webPort = servers.webPort();
    std::optional<GameClient> cy;
    int webClient = -1;
    std::chrono::nanoseconds elapsed{}, spent{};
    testing::internal::CaptureStderr();
    servers.settle();  // else the web server could still close the connection of ann's login, and accept with it
    {
        // A failure could not be reported without a descriptor, so the test checks only once it is over.
        NoDescriptorsLeft none;
        none.lend(2);
        // Made before either client connects, since a port that waits would take the descriptor.
        webClient = socketFrom("127.0.0.3");
        cy.emplace(gamePort, "127.0.0.2");
        connectTo(webClient, webPort);

        // The process's other threads are idle, so nearly all that it spends would be the ports'.
        timespec before{}, after{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(500ms);
        elapsed = std::chrono::steady_clock::now() - start;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
        spent = std::chrono::seconds{after.tv_sec - before.tv_sec} +
                std::chrono::nanoseconds{after.tv_nsec - before.tv_nsec};
    }
    EXPECT_LT(spent, elapsed / 4);

    cy->enter(guest("cy"), lagoon);
    cy->await(Got::EnterTable);
    const std::string request = "GET /zu_fish/get_v.shtml HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ::send(webClient, request.data(), request.size(), MSG_NOSIGNAL);
    timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(webClient, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::array<char, 16> reply{};
    EXPECT_GT(recv(webClient, reply.data(), reply.size(), MSG_WAITALL), 0);
    EXPECT_THAT(std::string(reply.data(), reply.size()), testing::StartsWith("HTTP/1.1 200"));
    close(webClient);

    const std::string log = testing::internal::GetCapturedStderr();
    for (const std::string server : {"game", "web"}) {
        const std::string line = "the " + server + " server waits to accept";
        const auto first = log.find(line);
        EXPECT_NE(first, std::string::npos) << log;
        EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "once, however long the wait";
    }
}
