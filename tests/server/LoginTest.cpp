#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>
#include <optional>

#include "ServerFixture.h"

using Login = ServerFixture;
using testing::HasSubstr;
using testing::Not;

TEST_F(Login, ANewPlayerGetsWhatTheLobbyNeeds) {
    WebClient bob = visitor();
    EXPECT_EQ(bob.get("get_v.shtml").text("/maduihuan"), "1");

    const Reply login = bob.logIn("bob/secret/1/login.html");
    EXPECT_EQ(login.number("/player/coin"), startingGold);
    EXPECT_EQ(login.text("/online/online_reward"), "0,0,0,0,0");
    EXPECT_EQ(login.text("/activity/0/content"), "1,0,0,0,0,0,0");
    EXPECT_EQ(login.text("/activity/1/content"), "0");
    EXPECT_EQ(login.text("/server/0/host_port/host"), "127.0.0.1");
    EXPECT_EQ(login.number("/server/0/host_port/port"), servers.gamePort());

    const Reply configuration = bob.get("cfg/get_cfg.html");
    EXPECT_EQ(configuration.size("/games"), login.size("/server"));
    EXPECT_EQ(configuration.size("/online"), 5);
    EXPECT_EQ(configuration.size("/activity/login"), 7);
    EXPECT_EQ(bob.get("get_email.shtml").size("/award_email"), 1);
    EXPECT_EQ(bob.get("storage.shtml").number("/0/type"), ItemKind::skinType);
}

TEST_F(Login, ARegisteredNameOpensOnlyWithItsPassword) {
    const std::string name = "a%2Fb%27%3B--%22";
    WebClient bob = visitor();
    EXPECT_EQ(bob.logIn(name + "/right/2/login.html").ret(), -1);
    EXPECT_EQ(bob.logIn(name + "/right/2/register.html?nick_name=%E6%B8%94_1").text("/player/nick_name"), "渔_1");
    EXPECT_EQ(visitor().logIn(name + "/other/2/register.html?nick_name=x").ret(), -1);
    EXPECT_EQ(visitor().logIn(name + "/wrong/2/login.html").ret(), -1);
    EXPECT_NE(visitor().logIn(name + "/right/1/login.html").number("/player/player_id"), bob.id);

    const Reply again = visitor().logIn(name + "/right/2/login.html");
    EXPECT_EQ(again.number("/player/player_id"), bob.id);
    EXPECT_EQ(again.text("/player/login_name"), "a/b';--\"");

    for (const std::string nickname : {"", "a%20b", "%FF", "elevenchars"}) {
        EXPECT_EQ(visitor().logIn("new/right/2/register.html?nick_name=" + nickname).ret(), -1) << nickname;
    }
}

TEST_F(Login, AStoreUserIsKnownByTheStoresToken) {
    const auto logInWith = [&](const std::string& token) {
        return WebClient{servers.webPort(), 0, token}.logIn("user7/user7/1/login.html");
    };
    const Reply first = logInWith("genuine");
    EXPECT_EQ(first.text("/user_id"), "user7");
    EXPECT_EQ(logInWith("forged").ret(), -1);
    EXPECT_EQ(logInWith("genuine").number("/player/player_id"), first.number("/player/player_id"));
}

TEST_F(Login, OnlyTheLatestTokenOfThatPlayerIsGood) {
    const WebClient again = guest("ann");
    const WebClient impostor{servers.webPort(), ann.id, guest("bob").token};
    for (const WebClient& client : {ann, impostor, WebClient{servers.webPort(), ann.id, ""}}) {
        EXPECT_EQ(client.get("ce/1/888888/code_exchange.html").ret(), -2);
    }
    EXPECT_EQ(again.get("as/1/account_syn.html").number("/coin"), startingGold);
}

TEST_F(Login, NoSecretIsStoredOrReturned) {
    WebClient bob = visitor();
    EXPECT_THAT(bob.logIn("bob/secret/1/login.html").body, Not(HasSubstr("secret")));
    EXPECT_NE(store.account(bob.id).passwordHash, account().passwordHash);

    for (const auto& file : std::filesystem::directory_iterator{folder.path}) {
        std::ostringstream bytes;
        bytes << std::ifstream{file.path()}.rdbuf();
        EXPECT_EQ(bytes.str().find("secret"), std::string::npos);
        EXPECT_EQ(bytes.str().find(bob.token), std::string::npos);
    }
}

TEST_F(Login, AMachineThatKeepsGuessingIsTurnedAwayWithoutLockingThePlayerOut) {
    WebClient bob = visitor();
    bob.logIn("bob/right/2/register.html?nick_name=bob");
    const auto from = [this](const std::string& address) {
        return WebClient{.port = servers.webPort(), .from = address};
    };

    constexpr int guessCount = 16;
    std::vector<std::future<Reply>> guesses;
    guesses.reserve(guessCount);
    for (int guess = 0; guess < guessCount; ++guess) {
        guesses.push_back(
            std::async(std::launch::async, [&] { return from("127.0.0.2").logIn("bob/wrong/2/login.html"); }));
    }
    int turnedAway = 0;
    for (auto& guess : guesses) {
        const Reply reply = guess.get();
        EXPECT_EQ(reply.ret(), -1);
        turnedAway += reply.text("/msg") != "账号或密码错误。";
    }
    EXPECT_GE(turnedAway, 10);

    EXPECT_EQ(from("127.0.0.2").logIn("bob/right/2/login.html").ret(), -1);
    EXPECT_EQ(from("127.0.0.3").logIn("bob/right/2/login.html").number("/player/player_id"), bob.id);
    now += oneMinute;
    EXPECT_EQ(from("127.0.0.2").logIn("bob/right/2/login.html").number("/player/player_id"), bob.id);
}

// A mark that sets the direction of text would turn the rest of a line right to left wherever the name shows.
TEST_F(Login, NamesWithControlCharactersOrDirectionMarksAreRefused) {
    for (const std::string name : {"a%00b", "a%0Ab", "a%0D%0Ab", "a%09b", "a%1Bb", "a%7Fb", "a%C2%85b", "a%E2%80%AEb",
                                   "a%E2%80%AAb", "a%E2%81%A6b", "a%E2%81%A9b", "a%E2%80%8Eb", "a%E2%80%8Fb"}) {
        EXPECT_EQ(visitor().logIn(name + "/right/2/register.html?nick_name=x").text("/msg"), "这个账号名不能使用。")
            << name;
        EXPECT_EQ(visitor().logIn(name + "/right/1/login.html").text("/msg"), "这个账号名不能使用。") << name;
    }
    EXPECT_EQ(store.accounts.select().size(), 1U);

    // Their neighbours among the format characters change nothing on a screen.
    for (const std::string name : {"a%E2%80%8Db", "a%E2%80%AFb", "a%E2%81%A0b"}) {
        EXPECT_EQ(visitor().logIn(name + "/right/1/login.html").ret(), 0) << name;
    }
}

TEST_F(Login, OneMachineOpensOnlySoManyAccountsAnHour) {
    const auto openFrom = [this](const std::string& address, const std::string& name) {
        return WebClient{.port = servers.webPort(), .from = address}.logIn(name + "/secret/1/login.html");
    };
    for (int opened = 0; opened < 20; ++opened) {
        ASSERT_EQ(openFrom("127.0.0.2", "guest" + std::to_string(opened)).ret(), 0) << opened;
    }
    EXPECT_EQ(openFrom("127.0.0.2", "one-more").text("/msg"), "从这个网络新开的账号太多了，请稍后再试。");
    EXPECT_EQ(openFrom("127.0.0.2", "guest7").ret(), 0) << "an account that it opened still opens";
    EXPECT_EQ(openFrom("127.0.0.3", "one-more").ret(), 0);

    now += 60 * oneMinute;
    EXPECT_EQ(openFrom("127.0.0.2", "yet-another").ret(), 0);
}

// Eight players behind one address log in at once with their right passwords, each check costing a real hash.
TEST(LoginAlone, AHouseholdLoggingInAtOnceIsNotTakenForAMachineThatGuesses) {
    const ScratchFolder folder;
    LocalServers servers{{.dataDir = folder.path, .passwordRounds = 200'000}};
    constexpr int household = 8;
    for (int player = 0; player < household; ++player) {
        WebClient{.port = servers.webPort(), .from = "127.0.0." + std::to_string(10 + player)}.logIn(
            "player" + std::to_string(player) + "/right/2/register.html?nick_name=p" + std::to_string(player));
    }

    std::vector<std::future<Reply>> logins;
    for (int player = 0; player < household; ++player) {
        logins.push_back(std::async(std::launch::async, [&servers, player] {
            return WebClient{.port = servers.webPort(), .from = "127.0.0.2"}.logIn("player" + std::to_string(player) +
                                                                                   "/right/2/login.html");
        }));
    }
    for (auto& login : logins) {
        const Reply reply = login.get();
        EXPECT_EQ(reply.ret(), 0) << reply.body;
    }
}

// Hashes that are each held until the test lets them go, and seen in the order in which they begin.
class HashingTurns : public testing::Test {
protected:
    void TearDown() override { let(SIZE_MAX); }

    void start(int turns) {
        servers.emplace(LocalServers::Options{.dataDir = folder_.path,
                                              .passwordRounds = 10,
                                              .hashingTurns = turns,
                                              .watchHashing = [this](const std::string& address) { watch(address); }});
        // The version check, as the game begins. It also sets up httplib's statics before the crowd of threads, where
        // the thread sanitizer can see it, since the library is not built for it.
        ASSERT_EQ(WebClient{.port = servers->webPort()}.get("get_v.shtml").ret(), 0);
    }

    // First logins as guests, which open accounts, each on a thread of its own.
    void logInFrom(const std::string& address, int count) {
        for (int login = 0; login < count; ++login) {
            const std::string path = "lr/" + address + "-" + std::to_string(logins_.size()) + "/secret/1/login.html";
            logins_.push_back(std::async(std::launch::async, [=, this] {
                const Reply reply = WebClient{.port = servers->webPort(), .from = address}.get(path);
                const std::scoped_lock lock{mutex_};
                answers_.push_back(reply);
                changed_.notify_all();
            }));
        }
    }

    std::vector<Reply> awaitAnswers(std::size_t count) {
        std::unique_lock lock{mutex_};
        changed_.wait_for(lock, std::chrono::seconds{30}, [&] { return answers_.size() >= count; });
        return answers_;
    }

    // The addresses of the turns that have begun.
    std::vector<std::string> awaitTurns(std::size_t count) {
        std::unique_lock lock{mutex_};
        changed_.wait_for(lock, std::chrono::seconds{30}, [&] { return begun_.size() >= count; });
        return begun_;
    }

    // Lets the first so many turns go on.
    void let(std::size_t turns) {
        const std::scoped_lock lock{mutex_};
        let_ = turns;
        changed_.notify_all();
    }

private:
    void watch(const std::string& address) {
        std::unique_lock lock{mutex_};
        const std::size_t turn = begun_.size();
        begun_.push_back(address);
        changed_.notify_all();
        changed_.wait(lock, [&] { return turn < let_; });
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> begun_;
    std::vector<Reply> answers_;
    std::size_t let_ = 0;
    ScratchFolder folder_;

protected:
    std::optional<LocalServers> servers;

private:
    std::vector<std::future<void>> logins_;
};

TEST_F(HashingTurns, GoRoundTheMachinesSoThatOnesLoginsHoldUpAnothersByAHashOrTwo) {
    start(1);
    // Each machine's logins beyond its share of turns are refused at once, while the first hash is held.
    logInFrom("127.0.0.2", 20);
    logInFrom("127.0.0.3", 20);
    for (const Reply& busy : awaitAnswers(8)) EXPECT_EQ(busy.text("/msg"), "服务器繁忙，请稍后再试。");

    // So is this machine's seventeenth, by which time the other sixteen wait.
    logInFrom("127.0.0.1", 17);
    ASSERT_EQ(awaitAnswers(9).size(), 9U);
    let(SIZE_MAX);
    const auto answers = awaitAnswers(57);
    ASSERT_EQ(answers.size(), 57U);

    const auto begun = awaitTurns(48);
    EXPECT_EQ(std::ranges::count_if(answers, [](const Reply& reply) { return reply.ret() == 0; }), std::ssize(begun))
        << "opening an account takes one hash";
    const auto honest = [](const std::string& address) { return address == "127.0.0.1"; };
    EXPECT_LE(std::ranges::find_if(begun, honest) - begun.begin(), 3);
    EXPECT_GE(std::count_if(begun.begin(), begun.begin() + 31, honest), 10);
}

TEST_F(HashingTurns, GoFirstToAMachineThatHashesNothingHoweverManyAnotherHolds) {
    start(2);
    logInFrom("127.0.0.2", 20);
    ASSERT_EQ(awaitAnswers(4).size(), 4U);
    EXPECT_THAT(awaitTurns(2), testing::ElementsAre("127.0.0.2", "127.0.0.2"));

    logInFrom("127.0.0.1", 17);
    ASSERT_EQ(awaitAnswers(5).size(), 5U);
    let(1);
    EXPECT_EQ(awaitTurns(3).at(2), "127.0.0.1");
}
