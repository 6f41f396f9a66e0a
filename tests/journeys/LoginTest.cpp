/*
 * Plays the way into the game as a player would, from launch over the login page to the lobby, and
 * checks each stop by the texts, windows and scenes found there. The fixtures hold a running game,
 * and their helpers build on one another: opening the account page comes before filling in its
 * boxes, and a tap on a button then sends the form. Where a test needs an odd, held or prepared
 * answer, it points the game at a web server of its own. Name, password and automatic login are
 * kept in the LoginManager singleton, which several tests change between two logins.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "Activity.h"
#include "Classes/support/Journey.h"
#include "JavaPart.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"
#include "common/LoginManager.h"
#include "engine/io/HttpClient.h"
#include "engine/widget/EditBox.h"
#include "http/HttpUtils.h"
#include "kits/digest/Md5.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/login/LoadingScene.h"
#include "lobby/login/LoginAndRegistScene.h"
#include "support/CannedWebServer.h"
#include "ui/waiting/HttpLoadingLayer.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class LoggingIn : public testing::Test {
protected:
    void openAccountPage() {
        game.waitFor<LoginAndRegistScene>().find<LoginAndRegistScene>()->selectAccountLoginLayer();
        game.advance(0.3);
    }

    /// From the top of the form down.
    std::vector<EditBox*> boxes() const {
        auto found = game.findAll<EditBox>();
        // World y grows upwards, so the larger top edge comes first. Callers address boxes by row,
        // and this order makes row 0 the name and row 1 the password.
        std::sort(found.begin(), found.end(),
                  [](auto* a, auto* b) { return a->worldBounds().top() > b->worldBounds().top(); });
        return found;
    }

    // Boxes beyond the given texts keep what they hold, which lets a test fill in three of four
    // rows. More texts than boxes make at() throw. Each box is emptied first, so that the entered
    // text replaces the old one.
    void fillIn(const std::vector<std::string>& texts) {
        for (std::size_t row = 0; row < texts.size(); ++row) {
            boxes().at(row)->setText("");
            game.tap(boxes().at(row)).enter(texts[row]);
        }
    }

    void expectMessageAndDismiss(const std::string& message) {
        // Back closes the message and the step lets the closing take effect. The checks then
        // demand that no window at all is left, so this cannot be used while another one lies
        // beneath the message.
        game.waitForText(message).back().step();
        EXPECT_FALSE(game.find<CommonLayer>());
        EXPECT_FALSE(game.find<HttpLoadingLayer>());
        EXPECT_TRUE(game.find<LoginAndRegistScene>());
    }

    void registerNemo() {
        openAccountPage();
        // The same picture is on two buttons in turn: this tap opens the registration form, and
        // the one after filling it in sends it.
        game.tap("btn_zhuce.png");
        fillIn({"nemo", "anemone7", "anemone7", "尼莫_42"});
        game.tap("btn_zhuce.png").waitFor<FishLobbyScene>();
    }

    // Stops at the loading scene, before any automatic login has led on, so a test can still
    // change the account on the server.
    void leaveLobby() {
        game.find<FishLobbyScene>()->backToLoginScene();
        game.waitFor<LoadingScene>();
    }

    Journey game{{.fromTheStart = true}};
};

TEST_F(LoggingIn, ARegisteredPlayerIsLoggedInAutomaticallyNextTime) {
    registerNemo();
    const auto nemo = game.player();
    EXPECT_EQ(game.account().loginName, "nemo");
    EXPECT_TRUE(game.showsText("尼莫_42"));

    leaveLobby();
    // The gold changes while the player is out of the lobby, so seeing 4321 there shows that the
    // second login fetched the account afresh.
    game.store().edit(nemo, [](server::Account& account) { account.gold = 4321; });
    game.waitFor<FishLobbyScene>();
    EXPECT_EQ(game.player(), nemo);
    EXPECT_TRUE(game.showsText("4321"));
    EXPECT_THAT(game.log(), Not(HasSubstr(kits::md5("anemone7"))));
}

TEST_F(LoggingIn, AnAccountNeedsItsPasswordAndItsNameIsTaken) {
    registerNemo();
    const auto nemo = game.player();
    // Must come before leaving the lobby, or the loading scene would log nemo in again and the
    // account page would never be reached.
    LoginManager::getInstance()->setAutoLogin(false);
    leaveLobby();
    openAccountPage();

    game.tap("btn_zhuce.png");
    fillIn({"nemo", "other", "other", "Dory"});
    game.tap("btn_zhuce.png");
    expectMessageAndDismiss("这个账号已经被注册了。");

    game.tap("btn_quxiao.png").tap("btn_denglu_01.png");
    expectMessageAndDismiss(text("password_null_msg"));
    fillIn({"nemo", "wrong"});
    game.tap("btn_denglu_01.png");
    expectMessageAndDismiss("账号或密码错误。");

    fillIn({"nemo", "anemone7"});
    game.tap("btn_denglu_01.png").waitFor<FishLobbyScene>();
    EXPECT_EQ(game.player(), nemo);
}

TEST_F(LoggingIn, RegistrationStopsAtItsFirstComplaint) {
    openAccountPage();
    game.tap("btn_zhuce.png");
    // Several forms have more than one fault, which pins the order of the checks. With "p", "q"
    // and no nickname, the empty box is reported before the differing passwords; with "a b" the
    // bad character also comes first; with "elevenchars" the differing passwords win over the
    // length.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"", "", "", ""}, "loginName_null_msg"},
        {{"a", "", "", ""}, "password_null_msg"},
        {{"a", "p", "", ""}, "passwordAgain_null_msg"},
        {{"a", "p", "q", ""}, "nickname_null_msg"},
        {{"a", "p", "q", "a b"}, "nickname_error_msg"},
        {{"a", "p", "p", "é"}, "nickname_error_msg"},
        {{"a", "p", "q", "elevenchars"}, "password_notSame_msg"},
        {{"a", "p", "p", "elevenchars"}, "nickname_length_error_msg"},
        {{"a", "p", "p", "一二三四五六"}, "nickname_length_error_msg"}};
    for (const auto& [form, complaint] : cases) {
        fillIn(form);
        game.tap("btn_zhuce.png");
        expectMessageAndDismiss(text(complaint));
    }
    // None of the refused forms may leave its name "a" behind as the user's.
    EXPECT_EQ(LoginManager::getInstance()->getUserName(), "");

    // A name that would change the request's path, were it not encoded.
    fillIn({"../a?b/#%", "p", "p"});
    // Three texts leave the nickname row alone, where the six characters of the last case still
    // stand. The button has to replace them, or registration would stop at the length again.
    const std::string suggestion = game.tap("btn_suiji_01.png").findAll<EditBox>().back()->text();
    game.tap("btn_zhuce.png").waitFor<FishLobbyScene>();
    EXPECT_EQ(game.account().loginName, "../a?b/#%");
    EXPECT_EQ(game.account().nickname, suggestion);
}

TEST_F(LoggingIn, AResultThatIsNoPlainNumberFailsInTheServersWordsOrTheGamesOwn) {
    CannedWebServer loginServer;
    openAccountPage();
    game.sendLoginsTo(loginServer.port());

    // The server's msg is shown where there is one; a missing or an empty msg gives way to the
    // game's own words.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ret":"-1","msg":"账号已冻结"})", "账号已冻结"},
        {R"({"ret":0.5,"msg":"账号已冻结"})", "账号已冻结"},
        {R"({"ret":null,"msg":"账号已冻结"})", "账号已冻结"},
        {R"({"ret":{},"msg":"账号已冻结"})", "账号已冻结"},
        {R"({"ret":"abc"})", "登录失败"},
        {R"({"ret":"1.5","msg":""})", "登录失败"},
    };
    for (const auto& [answer, message] : cases) {
        loginServer.answer("login.html", {.body = answer});
        fillIn({"nemo", "anemone7"});
        game.tap("btn_denglu_01.png");
        expectMessageAndDismiss(message);
    }
    EXPECT_FALSE(game.advance(2).find<FishLobbyScene>());
}

TEST_F(LoggingIn, TheAccountPageOffersEarlierNamesAndRefusesOtherCharacters) {
    for (const char* name : {"first", "second", "third", "fourth", "fifth"}) {
        LoginManager::getInstance()->saveLastLoginAccount(name);
    }
    openAccountPage();
    EXPECT_EQ(boxes()[0]->text(), "fifth");

    game.tap(boxes()[1]).enter("secret");
    // The first tap opens the list of names and the second closes it, so "fourth" is out of sight
    // again.
    game.tap("btn_xia.png").tap("btn_xia.png");
    EXPECT_FALSE(game.showsText("fourth"));
    // The list's first row lies over the password box.
    game.tap("btn_xia.png").tap(boxes()[1]).type("x");
    // The tap went to the row and not to the box beneath, so "x" was not typed, and choosing a
    // name has also cleared "secret".
    EXPECT_EQ(boxes()[1]->text(), "");
    game.tap("btn_xia.png").tapText("third");
    EXPECT_EQ(boxes()[0]->text(), "third");
    EXPECT_FALSE(game.showsText("fourth"));

    // No button is tapped here: the complaint comes from entering the text itself, and the box is
    // emptied.
    fillIn({"abc_1"});
    expectMessageAndDismiss(text("msg_name_not_Legal"));
    EXPECT_EQ(boxes()[0]->text(), "");
}

TEST_F(LoggingIn, AKitLoginGoesOnToTheLobbyAndALostReplyIsReported) {
    game.waitFor<LoginAndRegistScene>();
    const auto lose = [this](HttpCommondCode code, const std::string& message) {
        game.find<LoginAndRegistScene>()->ThirdLogin();
        // The failure goes straight to the message handler, as if the transfer had broken off, so
        // no server has to lose a reply.
        CommonMsgHandler::sharedMsgHandler()->addHttpEvent(code, BaseHttpObject::transferFailed);
        expectMessageAndDismiss(message);
    };
    lose(HttpCommondCode::Login, "登录失败");
    lose(HttpCommondCode::KitLogin, "登录失败");
    lose(HttpCommondCode::Register, "注册失败");
    lose(HttpCommondCode::Configuration, "登录失败");

    // After four failures a real login must still get through.
    HttpUtils::sharedHttpUtils()->SDKLoginGame("user", "key", "device", "package");
    game.waitFor<FishLobbyScene>();
}

/// The store channel's kit and the device's code are the Java part's.
class LoggingInWithJava : private app::JavaPart, public LoggingIn {
    // Bases are built in the order listed, so the Java part is there before the game in LoggingIn
    // starts and outlasts it. The activity is built last and destroyed first.
    app::Activity activity_;
};

TEST_F(LoggingInWithJava, OneClickLeadsFromTheLaunchToTheLobbyAndToTheSameAccountAgain) {
    const auto logIn = [this] {
        game.waitFor<LoginAndRegistScene>().tap("btn_zhanghaodenglu_360.png").waitFor<FishLobbyScene>();
        return game.player();
    };
    const auto player = logIn();
    EXPECT_TRUE(game.showsText(game.account().nickname));
    leaveLobby();
    // Automatic login is not switched off here, yet the login page must come back and wait for the
    // button.
    EXPECT_EQ(logIn(), player);
}

TEST_F(LoggingInWithJava, BackOnTheLoginPageAsksBeforeTheGameEnds) {
    const auto ask = [this] { game.waitFor<LoginAndRegistScene>().back().waitForText("确定要离开游戏"); };
    const auto expectStillThere = [this](const char* declined) {
        EXPECT_FALSE(game.advance(1).find<CommonDialog>()) << declined;
        EXPECT_TRUE(game.find<LoginAndRegistScene>()) << declined;
        EXPECT_FALSE(game.engine().isQuitting()) << declined;
    };
    ask();
    game.saveScreenshot("leave-the-game").back();
    expectStillThere("by the Back key");
    ask();
    game.tap("guanbi_01.png");
    expectStillThere("by the close button");

    ask();
    game.tapText(text("btn_title_confirm")).waitUntil([this] { return game.engine().isQuitting(); });
}

TEST_F(LoggingInWithJava, BackDuringALoginGivesItUpAndItsLateAnswerIsDropped) {
    registerNemo();
    LoginManager::getInstance()->setAutoLogin(false);
    leaveLobby();
    openAccountPage();
    // The web server's handler reads this while the test changes it, hence the atomic. It is
    // declared before the server, which refers to it and so must be destroyed first.
    std::atomic<const char*> held = nullptr;
    CannedWebServer web{
        [&held, relay = CannedWebServer::relayingTo(game.servers.webPort())](const CannedWebServer::Request& request) {
            CannedWebServer::Reply reply = relay(request);
            // Read once, so that the null check and the search see the same word even if the test
            // clears it in between.
            const char* word = held;
            reply.hangs = word && request.target.find(word) != std::string::npos;
            return reply;
        }};
    game.sendLoginsTo(web.port());
    game.sendRequestsTo(web.port());

    // The configuration is asked for once the login is accepted, and the lobby opens with it.
    for (const auto& [word, afterTheLogin] : {std::pair{"login.html", false}, std::pair{"get_cfg.html", true}}) {
        SCOPED_TRACE(word);
        held = word;
        // Drops the requests of the earlier round, so that the counts awaited below start from
        // this login.
        web.takeRequests();
        fillIn({"nemo", "anemone7"});
        game.tap("btn_denglu_01.png");
        game.heldReplies = 1;
        if (afterTheLogin) {
            // The login's answer has to arrive and be handled in a step before the game asks for
            // the configuration, which is then the second request and the one that hangs.
            web.waitForRequests(1);
            HttpClient::get().waitForTransfers();
            game.step();
        }
        web.waitForRequests(afterTheLogin ? 2 : 1);
        EXPECT_TRUE(game.find<HttpLoadingLayer>());
        game.saveScreenshot("login-given-up").back().step();
        EXPECT_FALSE(game.find<HttpLoadingLayer>());
        // Back gives up the waiting login and must not also ask whether to leave the game.
        EXPECT_FALSE(game.find<CommonDialog>());

        held = nullptr;
        web.releaseHanging();
        game.heldReplies = 0;
        // Leaves the released answer two seconds to do harm: it may neither open the lobby nor
        // raise a message.
        game.advance(2);
        EXPECT_FALSE(game.find<FishLobbyScene>());
        EXPECT_TRUE(game.find<LoginAndRegistScene>());
        EXPECT_FALSE(game.find<CommonDialog>());
    }

    // The form still holds the name and password of the last round, and a login given up must not
    // block the next.
    game.tap("btn_denglu_01.png").waitFor<FishLobbyScene>();
    EXPECT_EQ(game.account().loginName, "nemo");
}

/// A client of version 5, and a web server that knows of version 7.
class UpdatingWithJava : private app::JavaPart, public testing::Test {
protected:
    static constexpr auto newVersion = "http://downloads.example/reefrun-7.tar.gz";

    /// Until the version check is answered.
    void startLoading(int lowestAllowed) {
        web.answer("", {.body = formatted(R"({"url": "%s", "last_v": 7, "lest_v": %d})", newVersion, lowestAllowed)});
        game.startLoading();
    }

    // Declared before the game, whose settings need its port.
    CannedWebServer web;
    TestGame game{{.settings = {{"version", "5"}, {"lobby_port", std::to_string(web.port())}}}};

private:
    app::Activity activity_;
};

TEST_F(UpdatingWithJava, AVersionThatMayNoLongerBePlayedSaysWhereTheNewOneIsUntilTheGameEnds) {
    // The client's 5 is below the lowest allowed 6, so neither half a minute nor the Back key gets
    // past the message.
    startLoading(6);
    game.advance(30, 0.5).back().saveScreenshot("forced-update");
    EXPECT_TRUE(game.showsText("当前版本已停止使用"));
    EXPECT_TRUE(game.showsText(newVersion));
    EXPECT_FALSE(game.shows("guanbi_01.png"));
    EXPECT_TRUE(game.find<LoadingScene>());

    game.tapText(text("btn_title_confirm")).waitUntil([this] { return game.engine().isQuitting(); });
}

TEST_F(UpdatingWithJava, AnOfferedUpdateIsMentionedInPassing) {
    // With 4 as the lowest allowed, version 5 may still be played: the notice goes away without a
    // tap and loading carries on.
    startLoading(4);
    EXPECT_TRUE(game.showsText(newVersion));
    game.waitFor<LoginAndRegistScene>().advance(10, 0.5);
    EXPECT_FALSE(game.showsText(newVersion));
    EXPECT_FALSE(game.find<CommonDialog>());
}

TEST_F(LoggingInWithJava, AGuestsDigestIsSentAsStoredAndNeverLogged) {
    openAccountPage();
    game.tap("kuaisukaishi.png").waitFor<FishLobbyScene>();
    EXPECT_EQ(game.account().kind, server::Account::Kind::Guest);
    EXPECT_EQ(LoginManager::getInstance()->getPassword(), kits::md5("907580"));
    EXPECT_THAT(game.log(), Not(HasSubstr(kits::md5("907580"))));

    LoginManager::getInstance()->setAutoLogin(true);
    // A digest that does not match the account is stored before the automatic login, whose refusal
    // shows that the stored value is what gets sent.
    LoginManager::getInstance()->setPassword(kits::md5("another"));
    leaveLobby();
    expectMessageAndDismiss("账号或密码错误。");
}

}  // namespace
