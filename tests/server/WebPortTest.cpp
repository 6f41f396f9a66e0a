// The web port beside clients that hold connections open. Another loopback address stands for another machine of the
// network.
#include <httplib.h>

#include "ServerFixture.h"
#include "SlowWebClients.h"
#include "web/WebServer.h"

using namespace std::chrono_literals;
using WebPort = ServerFixture;

TEST_F(WebPort, AnswersAPlayerWhileAnotherMachineHoldsThreeHundredSlowConnections) {
    const SlowWebClients slow{servers.webPort(), "127.0.0.2", 300, 1s};
    WebClient bob{.port = servers.webPort(), .patienceSeconds = 5};
    EXPECT_EQ(bob.logIn("bob/secret/1/login.html").ret(), 0);
    EXPECT_EQ(slow.open(), WebServer::mostConnectionsPerAddress);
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
