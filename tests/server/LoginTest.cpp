#include <fstream>
#include <future>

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
