// reefrun-server as a process of its own, on the real clock.
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <regex>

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

    // The system will cut short the write that passes that size, and end the process there as abruptly as a kill.
    void dieOnceAFileHas(rlim_t bytes) const {
        const rlimit noCore{0, 0};
        const rlimit size{bytes, bytes};
        prlimit(pid_, RLIMIT_CORE, &noCore, nullptr);
        prlimit(pid_, RLIMIT_FSIZE, &size, nullptr);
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

TEST(Program, APaymentThatIsCutOffAnywhereInItsWriteIsPaidExactlyOnce) {
    const ScratchFolder folder;
    std::optional<ServerProcess> process{folder.path};
    WebClient ann{process->webPort};
    ann.logIn("ann/secret/1/login.html");
    const auto gold = [&] { return ann.get("as/1/account_syn.html").number("/coin"); };
    const auto restart = [&](int signal) {
        process->stop(signal);
        ann.port = process.emplace(folder.path).webPort;
    };

    int cutPayments = 0;
    for (bool answered = false; !answered && !HasFailure(); cutPayments += !answered) {
        restart(SIGTERM);  // which empties the journal, so that it is written at its end
        const std::int64_t before = gold();
        const std::int64_t after = before + findById(catalog().goods, 1)->reward.gold;
        Reply order = ann.get("o/1/1/qihu_order.html");

        constexpr int halfAPage = 2060;
        process->dieOnceAFileHas(file_size(folder.path / "accounts.sqlite-wal") + 1 + cutPayments * halfAPage);
        answered = ann.report(order, order.number("/mz")).status != 0;
        restart(SIGKILL);
        EXPECT_EQ(gold(), answered ? after : before) << cutPayments;

        order.body = std::regex_replace(order.body, std::regex{R"(:\d+/)"}, ":" + std::to_string(ann.port) + "/");
        EXPECT_EQ(ann.report(order, order.number("/mz")).status, 200);
        EXPECT_EQ(gold(), after) << cutPayments;
    }
    EXPECT_GT(cutPayments, 2) << "the account and the order are on two pages";
}

TEST(Program, FailsWhenItsPortIsTaken) {
    const ScratchFolder folder;
    const ServerProcess first{folder.path};
    ServerProcess second{folder.path, first.webPort};
    EXPECT_FALSE(second.listening);
    EXPECT_EQ(WEXITSTATUS(second.stop(SIGTERM)), 1);
}
