// The web port beside clients that hold connections open. Another loopback address stands for another machine of the
// network.
#include <httplib.h>

#include "ServerFixture.h"
#include "SlowWebClients.h"

using namespace std::chrono_literals;
using WebPort = ServerFixture;

namespace {

class CrowdedWebPort : public ServerFixture {
protected:
    CrowdedWebPort() : ServerFixture{{.webPlaces = {.inAll = 8, .fromOneAddress = 4}}} {}
};

int threadsOfThisProcess() {
    const std::filesystem::directory_iterator tasks{"/proc/self/task"};
    return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

}  // namespace

TEST_F(WebPort, AnswersAPlayerWhileAnotherMachineHoldsThreeHundredSlowConnections) {
    const SlowWebClients slow{servers.webPort(), "127.0.0.2", 300, 1s};
    WebClient bob{.port = servers.webPort(), .patienceSeconds = 5};
    EXPECT_EQ(bob.logIn("bob/secret/1/login.html").ret(), 0);
    EXPECT_EQ(slow.open(), LocalServers::Options{}.webPlaces.fromOneAddress);
}

TEST(WebPortAlone, EndsARequestWhoseHeadTakesTooLongHoweverOftenItsLinesCome) {
    const ScratchFolder folder;
    const LocalServers servers{{.dataDir = folder.path, .requestHeadTime = 500ms}};
    const SlowWebClients slow{servers.webPort(), "127.0.0.2", 1, 50ms};
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (slow.open() > 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(50ms);
    EXPECT_EQ(slow.open(), 0);
}

TEST_F(WebPort, TurnsAwayAHeadLargerThanAnyThatTheGameSends) {
    httplib::Headers padding;
    for (int line = 0; line < 1000; ++line)
        padding.emplace("X-Padding-" + std::to_string(line), std::string(1000, 'x'));
    httplib::Client client{"127.0.0.1", servers.webPort()};
    const auto reply = client.Get("/zu_fish/get_v.shtml", padding);
    EXPECT_NE(reply ? reply->status : 0, 200);
    EXPECT_EQ(visitor().get("get_v.shtml").status, 200);
}

// Three machines each open their share of connections and never finish a request, which fills the port.
TEST_F(CrowdedWebPort, IdleConnectionsHoldNoThreadAndGiveWayToAMachineWithFewer) {
    const int threadsBefore = threadsOfThisProcess();
    const SlowWebClients second{servers.webPort(), "127.0.0.2", 4, 1s};
    const SlowWebClients third{servers.webPort(), "127.0.0.3", 4, 1s};
    const SlowWebClients fourth{servers.webPort(), "127.0.0.4", 4, 1s};
    const WebClient bob{.port = servers.webPort(), .patienceSeconds = 5};
    EXPECT_EQ(bob.get("get_v.shtml").status, 200);

    EXPECT_THAT((std::vector{second.open(), third.open(), fourth.open()}), testing::Each(testing::Le(4)));
    EXPECT_EQ(second.open() + third.open() + fourth.open(), 7) << "of the 8 places, the last went to bob";
    EXPECT_LE(threadsOfThisProcess(), threadsBefore + 3 + 1) << "the clients' own, and bob's answer, which may not "
                                                                "have ended yet";
}
