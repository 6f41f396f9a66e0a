// The version check, the logins, and what the device remembers of them.

#include "Classes/http/WebApi.h"
#include "common/LoginManager.h"
#include "kits/analytics/Umeng.h"
#include "ui/dialogs/CMessageLayer.h"
#include "ui/dialogs/CommonDialog.h"

namespace {

// The odd values are deliberate input for the parsing checks: a number with letters after it,
// amounts beyond 32 bits, a list with an empty piece and a trailing comma, and an activity with no
// content.
constexpr const char* welcome =
    R"({"ret":0,"tag":"TOKEN","user_id":"u9","sys_time":1781092800000,"miaoshastate":"12abc",
    "vip_awarded_coin":"5000000000","remain_vip_awarded_coin":"4000000000",
    "player":{"player_id":42,"login_name":"ann","nick_name":"小安","coin":6000000000,"login_time":1},
    "online":{"online_reward":"1,,2,","today_online_time":5000},
    "activity":[{"id":1,"content":"10,20"},{"id":2,"content":"3"},{"id":3,"content":""}],
    "server":[{"game_id":101,"host_port":{"host":"reef","port":9000}}]})";

class WebLogins : public WebApi {
protected:
    Operation logIn(bool guest) {
        // Nothing is sent until run() calls the closure. It copies the guest flag, because the
        // parameter is gone by then, and the same flag goes into both the path and the request.
        return [this, guest] { web.loginRequest(HttpUtils::accountPath("ann", "d1", guest, "login"), guest); };
    }

    const Operation registration = [this] {
        // The nickname holds a character outside ASCII and an ampersand. It has to arrive as
        // %E9%B1%BC%26x, or the ampersand would start another parameter.
        web.regist(HttpUtils::accountPath("bob", "d2", false, "register"), false, "鱼&x");
    };
    LoginManager& logins = *LoginManager::getInstance();
};

TEST_F(WebLogins, TheVersionCheckOffersAnUpgradeToOlderClientsOnly) {
    // The answers are compared with 5, the version inside params, and not with the 9 of the
    // version parameter. A last_v of 7 is newer and gives an offer, while 5 gives none. The middle
    // argument turns from 0 to 1 once lest_v is above 5, as with 6. Without a url there is nothing
    // to offer, however new last_v is.
    const std::pair<const char*, Lines> cases[] = {
        {R"({"url":"u","last_v":7,"lest_v":5})", {"UpdateApk(u, 0, 7)"}},
        {R"({"url":"u","last_v":7,"lest_v":6})", {"UpdateApk(u, 1, 7)"}},
        {R"({"url":"u","last_v":5})", {}},
        {R"({"last_v":7})", {}},
        {"not JSON", {}},
    };
    for (const auto& [answer, offers] : cases) {
        EXPECT_THAT(run([&] { web.checkGameVersion(); }, answer), ElementsAre("1005 0"));
        EXPECT_EQ(java.takeCalls(), offers) << answer;
    }
    // Five checks have run, yet two addresses are listed: asked() covers the last run alone, and
    // each check is followed by a request for registerNewuser.html.
    EXPECT_THAT(asked(), ElementsAre("/zu_fish/get_v.shtml?params=P|5|C|G|&version=9",
                                     "/zu_fish/rn/DEV/C/S/registerNewuser.html"));
}

TEST_F(WebLogins, TheVersionCheckRedirectsBothServersUntilOneFails) {
    CannedWebServer loginServer;
    CannedWebServer apiServer;
    run([&] { web.checkGameVersion(); },
        formatted(R"({"lr_port":%d,"other_port":%d})", loginServer.port(), apiServer.port()));
    run([&] { web.getPostMail(); });
    run(logIn(true));
    // The login server gets the new-user request that follows the check and then the guest login.
    // The mail request is the only one for the other port.
    EXPECT_EQ(loginServer.takeRequests().size(), 2U);
    EXPECT_EQ(apiServer.takeRequests().size(), 1U);

    EXPECT_THAT(run([&] { web.checkGameVersion(); }, "", 500), ElementsAre("1005 -2"));
    // The failed check drops the ports learned before, so its own follow-up request already comes
    // back to the first server.
    EXPECT_EQ(asked().size(), 2U);
    EXPECT_EQ(global.getOtherPort(), server.port());
}

TEST_F(WebLogins, ALoginBringsThePlayerTheActivitiesAndTheServers) {
    // With the player cleared, the address carries 0 for both the id and the tag. That is why
    // params starts with 0|0 here and with 42|TOKEN after the login.
    player = {};
    EXPECT_THAT(run(logIn(false), welcome), ElementsAre("1006 0"));
    EXPECT_THAT(asked(), ElementsAre("/zu_fish/lr/ann/d1/2/login.html?params=0|0|P|5|C|G|DEV|pkg|S|0|0"));

    EXPECT_EQ(web.getUrlEnd(), tail);
    EXPECT_EQ(player.nick_name, "小安");
    EXPECT_EQ(player.coin, 6'000'000'000);
    EXPECT_EQ(player.vip_awarded_coin, 5'000'000'000);
    EXPECT_EQ(player.remain_vip_awarded_coin, 4'000'000'000);
    // Reading stops at the first letter, so "12abc" counts as 12.
    EXPECT_EQ(player.miaoshastate, 12);
    // The time comes from the clock at the moment of the login, not from the login_time of 1 in
    // the answer.
    EXPECT_EQ(player.local_time, global.getSystemTime());
    // The empty piece in "1,,2," becomes a 0 that keeps the later values in their places, while
    // the trailing comma adds nothing.
    EXPECT_THAT(*player.online_reward, ElementsAre(1, 0, 2));

    const auto& activities = global.getGameActivity().activities;
    ASSERT_EQ(activities.size(), 3U);
    EXPECT_THAT(activities[0].values, ElementsAre(10, 20));
    EXPECT_THAT(activities[1].values, ElementsAre(3));
    // An empty content still yields one value, 0, so the list is not empty.
    EXPECT_THAT(activities[2].values, ElementsAre(0));
    EXPECT_THAT(global.getGameRoomServer().servers, ElementsAre(testing::FieldsAre("reef", 9000, 101)));
}

TEST_F(WebLogins, TheDeviceRemembersHowThePlayerGotIn) {
    run(logIn(true), welcome);
    EXPECT_EQ(logins.getLastLoginType(), SwitchAccountType::guest);
    // After a guest login the history reads as one empty name. The account login below leaves only
    // "ann", without that empty entry.
    EXPECT_THAT(logins.getLoginHistoryAccount(), ElementsAre(""));

    run(logIn(false));
    EXPECT_EQ(logins.getLastLoginType(), SwitchAccountType::account);
    EXPECT_THAT(logins.getLoginHistoryAccount(), ElementsAre("ann"));
    EXPECT_FALSE(logins.isAutoLogin());

    EXPECT_THAT(run(registration), ElementsAre("1008 0"));
    EXPECT_THAT(asked(), ElementsAre("/zu_fish/lr/bob/d2/2/register.html?nick_name=%E9%B1%BC%26x&" + tail + "|S|0|0"));
    EXPECT_TRUE(logins.isAutoLogin());
}

TEST_F(WebLogins, AFullHistoryDropsItsOldestName) {
    // The eleven names a to k fill the history. The second c moves to the end instead of being
    // listed twice, and l then pushes out a, the oldest, so that eleven remain.
    for (const char name : std::string{"abcdefghijkcl"}) logins.saveLastLoginAccount({name});
    EXPECT_THAT(logins.getLoginHistoryAccount(), ElementsAre("b", "d", "e", "f", "g", "h", "i", "j", "k", "c", "l"));
}

TEST_F(WebLogins, AFailedLoginForgetsTheLastOneAndShowsWhy) {
    run(logIn(true), welcome);
    EXPECT_THAT(run(logIn(false), "<html>"), ElementsAre("1006 -2"));
    // The earlier login had filled in player 42 and a server. An unreadable answer must leave
    // neither behind.
    EXPECT_EQ(player.player_id, 0);
    EXPECT_THAT(global.getGameRoomServer().servers, IsEmpty());

    // The refusal carries a server entry on purpose: the list must stay empty, so nothing but the
    // result and the message may be taken from it.
    const std::string refusal = R"({"ret":-1,"msg":"system_maintenance_error","server":[{}]})";
    EXPECT_THAT(run(logIn(false), refusal), ElementsAre("1006 -1"));
    EXPECT_TRUE(game.find<CMessageLayer>());
    // The login looks the message up as a text key and shows the wording found. The registration
    // below shows the same message as it came, in another kind of dialog.
    EXPECT_TRUE(game.showsText(text("system_maintenance_error")));
    EXPECT_THAT(global.getGameRoomServer().servers, IsEmpty());
    EXPECT_FALSE(game.tap("btn_queding_01.png").find<CMessageLayer>());

    EXPECT_THAT(run(registration), ElementsAre("1008 -1"));
    EXPECT_TRUE(game.find<CommonDialog>());
    EXPECT_TRUE(game.showsText("system_maintenance_error"));
    EXPECT_EQ(logins.getLastLoginType(), SwitchAccountType::guest);
    EXPECT_FALSE(logins.isAutoLogin());

    game.scene()->removeAllChildren();
    // One that cannot be read keeps the server's words.
    const std::pair<const char*, const char*> cases[] = {
        {R"("-1")", "1006 -1"}, {"0.5", "1006 -1 frozen"}, {"null", "1006 -1 frozen"}};
    for (const auto& [ret, posted] : cases) {
        // The value goes in unquoted, so "-1" with its own quotes is a JSON text and still counts
        // as -1. The other two cannot be read as a result, and for them the posted line carries
        // the message as well.
        EXPECT_THAT(run(logIn(false), formatted(R"({"ret":%s,"msg":"frozen"})", ret)), ElementsAre(posted));
        EXPECT_TRUE(game.showsText("frozen")) << ret;
        EXPECT_FALSE(game.tap("btn_queding_01.png").find<CMessageLayer>());
    }
}

TEST_F(WebLogins, ALongRefusalStaysInsideItsPanelBetweenTheCaptionAndTheButton) {
    // One sentence has 20 characters, so 39 repeats make 780 and 100 repeats make 2000.
    const auto repeated = [](int times) {
        std::string words;
        for (int time = 0; time < times; ++time) words += "账号因异常登录已被暂时冻结，请联系客服。";
        return words;
    };
    // Measures the dialog found last, hence back(). The y axis points up, so the top of the words
    // has to be at or below the bottom of the caption, and their bottom at or above the top of the
    // button. The least size of 16 keeps a text from fitting merely by shrinking until nobody can
    // read it. The ASSERT leaves this lambda only, not the whole test.
    const auto expectInsideItsPanel = [&](const std::string& message) {
        const auto* shown = dynamic_cast<const Label*>(game.findText(message));
        ASSERT_TRUE(shown);
        const Rect words = shown->worldBounds();
        const Rect panel = game.findPictures("bg_07.png").back()->worldBounds();
        EXPECT_GE(words.left(), panel.left());
        EXPECT_LE(words.right(), panel.right());
        EXPECT_LE(words.top(), game.findPictures("lab_tishi.png").back()->worldBounds().bottom());
        EXPECT_GE(words.bottom(), game.findPictures("anniu_normal.png").back()->worldBounds().top());
        EXPECT_GE(shown->style().size, 16);
    };

    const std::string refusal = repeated(39);
    run(logIn(false), formatted(R"({"ret":-1,"msg":"%s"})", refusal));
    game.saveScreenshot("long-login-refusal");
    expectInsideItsPanel(refusal);
    // Closes the login's message before the registration opens a dialog of its own.
    game.tap("btn_queding_01.png");

    const std::string longest = repeated(100);
    run(registration, formatted(R"({"ret":-1,"msg":"%s"})", longest));
    game.saveScreenshot("long-registration-refusal");
    expectInsideItsPanel(longest);
}

TEST_F(WebLogins, TheLjChannelLeavesTheServersAndThePlayerAlone) {
    // A full welcome is on offer, so a request sent by either call would show up as a posted line,
    // an address or a changed player in the URL ending.
    EXPECT_THAT(run([&] { web.loginLJSDKLoginGame(), web.LJSDKLoginRequest(); }, welcome), IsEmpty());
    EXPECT_THAT(asked(), IsEmpty());
    EXPECT_EQ(web.getUrlEnd(), tail);
}

TEST_F(WebLogins, EachStoreChannelLogsInItsOwnWay) {
    const std::string abc = "abc/900150983cd24fb0d6963f7d28e17f72/1/login.html?params=";
    // Each row holds the call, the address after /lr/ and the code it posts. The codes are not
    // unique: 1006 and 9036 each belong to two rows, so the address is what tells those apart.
    const std::tuple<Operation, std::string, std::string> channels[] = {
        {[&] { web.ppLoginGame("abc"); }, abc + "42|abc|P|5|C|G|DEV|pkg", "9033"},
        {[&] { web.i4LoginGame("abc"); }, abc + "42|abc|P|5|C|G|DEV|pkg", "9034"},
        {[&] { web.xyLoginGame("abc", "7"); }, abc + "7|abc|P|5|C|G|DEV|pkg", "9035"},
        {[&] { web.kyLoginGame("u", "7"); }, "u/246810/1/login.html?params=7|u|P|5|C|G|DEV|pkg", "9036"},
        {[&] { web.haimaLoginGame("u", "7"); }, "u/246810/1/login.html?params=7|u|P|5|C|G|DEV|pkg", "9037"},
        {[&] { web.PaoJiaoSDKLoginRequest("u", "t"); },
         "u/u/1/login.html?params=0|t|3|1|18|1|DEV|com.zu.game.reefrun|0|0|0", "1006"},
        {[&] { web.QiHuSDKLoginRequest("u/1", "t|", "x", "y"); },
         "u%2F1/u%2F1/1/login.html?params=0|t%7C|3|1|17|1|DEV|com.zu.game.reefrun|0|0|0", "1006"},
        {[&] { web.SDKLoginGame("abc", "7", "D1", "k1"); }, abc + "7|abc|P|5|C|G|D1|k1", "9036"},
        {[&] { web.BfSdkLoginRequest("abc", "t", "D2", "k2"); }, abc + "42|TOKEN|P|5|C|G|D2|k2|t", "9032"},
        {[&] { web.YJSDKLoginGame("t", "a", "b", "c"); }, abc + "42|t|P|5|C|G|DEV|pkg|a|b|c", "9031"},
    };
    for (const auto& [login, target, code] : channels) {
        EXPECT_THAT(run(login, ""), ElementsAre(code + " -2"));
        // The failed login just before has cleared the player. Without signing in again, the rows
        // that expect 42 in their address would send another id.
        signIn();
        EXPECT_THAT(run(login, welcome), ElementsAre(code + " 0"));
        EXPECT_THAT(asked(), ElementsAre("/zu_fish/lr/" + target));
    }
    EXPECT_TRUE(logins.isAutoLogin());
    // Matches in any order and allows further calls, since the other channels may report here too.
    EXPECT_THAT(kits::Umeng::get().calls(), testing::IsSupersetOf({"signIn(42, QiHu)", "signIn(0, PaoJiao)"}));
    // The last row, YJSDKLoginGame, has not replaced the ending: D2 and k2 come from the row
    // before it, without that row's final t.
    EXPECT_EQ(web.getUrlEnd(), "params=42|TOKEN|P|5|C|G|D2|k2");

    // Under channel 4 the requests use the parameters of the YJSDKLoginGame call instead, with its
    // t, a, b and c, although getUrlEnd() gave the others a moment ago.
    global.editBaseGameInfo().channel = "4";
    run([&] { web.qryGameInfoList(); });
    EXPECT_THAT(asked(), ElementsAre("/zu_fish/cfg/get_cfg.html?params=42|t|P|5|C|G|DEV|pkg|a|b|c"));
}

}  // namespace
