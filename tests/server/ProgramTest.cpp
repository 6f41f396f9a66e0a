// reefrun-server as a process of its own, on the real clock.
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <regex>

#include "GameClient.h"
#include "ServerFixture.h"

namespace {

// A user without privileges, whom a limit on the number of tasks binds, as it would bind a service.
constexpr const char* asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";

struct Launch {
    int webPort = 0;
    struct Unprivileged {
        std::filesystem::path log;  // of its standard error
        int mostTasks = 0;          // of its user's threads and processes, or no limit
    };
    std::optional<Unprivileged> unprivileged;  // which takes a test that runs as root
};

class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataDir, const Launch& launch = {}) {
        std::string program =
            "'" SERVER_PROGRAM "' --data-dir '" + dataDir.string() + "' --web-port " + std::to_string(launch.webPort);
        if (const auto& as = launch.unprivileged) {
            const std::string limit = as->mostTasks ? "prlimit --nproc=" + std::to_string(as->mostTasks) + ": " : "";
            program = limit + asNobody + program + " 2>'" + as->log.string() + "'";
        }
        output_ = popen(("echo $$; exec " + program).c_str(), "r");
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

    int threads() const {
        std::ifstream status{"/proc/" + std::to_string(pid_) + "/status"};
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
        }
        return 0;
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
    ServerProcess second{folder.path, {.webPort = first.webPort}};
    EXPECT_FALSE(second.listening);
    EXPECT_EQ(WEXITSTATUS(second.stop(SIGTERM)), 1);
}

// Another process of the server's user, which takes one of the tasks that the user may have for as long as it lives.
class TaskOfTheSameUser {
public:
    TaskOfTheSameUser() {
        // Says who it is only once it is the server's user.
        const std::string command = std::string{"exec "} + asNobody + "sh -c 'echo $$; exec sleep 600'";
        output_ = popen(command.c_str(), "r");
        EXPECT_EQ(std::fscanf(output_, "%d", &pid_), 1);
    }
    TaskOfTheSameUser(const TaskOfTheSameUser&) = delete;
    ~TaskOfTheSameUser() { end(); }

    void end() {
        if (!output_) return;
        kill(pid_, SIGKILL);
        pclose(std::exchange(output_, nullptr));
    }

private:
    FILE* output_ = nullptr;
    int pid_ = 0;
};

TEST(Program, AWebRequestThatFindsNoThreadIsTurnedAwayAloneAndBothServersGoOn) {
    if (getuid() != 0) GTEST_SKIP() << "runs the server as a user of its own, which takes root";
    const ScratchFolder folder;
    create_directories(folder.path);
    permissions(folder.path, std::filesystem::perms::all);
    const auto log = folder.path / "log";
    const int threadsAtStart = ServerProcess{folder.path, {.unprivileged = {{.log = log}}}}.threads();

    // Room for one thread more than it starts with, which another task takes.
    ServerProcess process{folder.path, {.unprivileged = {{.log = log, .mostTasks = threadsAtStart + 1}}}};
    ASSERT_TRUE(process.listening);
    WebClient ann{.port = process.webPort, .patienceSeconds = 5};
    ann.logIn("ann/secret/1/login.html");
    GameClient seated{process.gamePort};
    seated.enter(ann, 1);
    seated.await(Got::FishCollection);

    TaskOfTheSameUser other;
    for (int request = 0; request < 3; ++request) EXPECT_EQ(ann.get("get_v.shtml").status, 0) << request;
    seated.send(Do::Heartbeat);
    seated.await(Got::Heartbeat);

    other.end();
    EXPECT_EQ(ann.get("as/1/account_syn.html").number("/coin"), catalog().startingGold);
    EXPECT_EQ(process.stop(SIGTERM), 0);
    std::ostringstream logged;
    logged << std::ifstream{log}.rdbuf();
    EXPECT_THAT(logged.str(), testing::ContainsRegex("^server: the web server turns connections away: it cannot start "
                                                     "a thread \\([^\n]*\\)\n$"));
}
