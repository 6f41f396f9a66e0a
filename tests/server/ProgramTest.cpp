// reefrun-server as a process of its own, on the real clock.
#include <sys/wait.h>

#include <csignal>

#include "GameClient.h"
#include "ServerFixture.h"

namespace {

class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataDir, int askedWebPort = 0) {
        const std::string command = "echo $$; exec '" SERVER_PROGRAM "' --data-dir '" + dataDir.string() +
                                    "' --web-port " + std::to_string(askedWebPort);
        output_ = popen(command.c_str(), "r");
        listening = std::fscanf(output_, "%d web server: http://127.0.0.1:%d game server: 127.0.0.1:%d", &pid_,
                                &webPort, &gamePort) == 3;
    }

    ~ServerProcess() {
        if (output_) stop(SIGKILL);
    }

    // Returns its wait status.
    int stop(int signal) {
        if (listening) kill(pid_, signal);
        return pclose(std::exchange(output_, nullptr));
    }

    bool listening = false;
    int webPort = 0;
    int gamePort = 0;

private:
    FILE* output_;
    int pid_ = 0;
};

}  // namespace

TEST(Program, KeepsGoldThroughAKillAndStopsCleanlyOnASignal) {
    const ScratchFolder folder;
    ServerProcess first{folder.path};
    ASSERT_TRUE(first.listening);
    WebClient ann{first.webPort};
    ann.logIn("ann/secret/1/login.html");
    ann.get("ce/1/888888/code_exchange.html");
    GameClient shooter{first.gamePort};
    shooter.enter(ann, 1);
    shooter.net(5, {});
    shooter.send(Do::Heartbeat);
    shooter.await(Got::Heartbeat);
    first.stop(SIGKILL);

    for (const int signal : {SIGINT, SIGTERM}) {
        ServerProcess again{folder.path};
        ann.port = again.webPort;
        EXPECT_EQ(ann.get("as/1/account_syn.html").number("/coin"), catalog().startingGold + 8888 - 50);

        GameClient seated{again.gamePort};
        seated.enter(ann, 1);
        seated.await(Got::FishCollection);
        EXPECT_EQ(again.stop(signal), 0);
        EXPECT_EQ(seated.last<prot::KictOut>(Got::KickOut).type(), 1);
    }
}

TEST(Program, FailsWhenItsPortIsTaken) {
    const ScratchFolder folder;
    const ServerProcess first{folder.path};
    ServerProcess second{folder.path, first.webPort};
    EXPECT_FALSE(second.listening);
    EXPECT_EQ(WEXITSTATUS(second.stop(SIGTERM)), 1);
}
