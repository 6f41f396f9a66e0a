/*
 * Runs the Java bridge inside a test game, with a Java runtime and a canned web server around it.
 * Tests call BridgeUtils or jniUtil, or enter from the Java side, and then check the server's
 * request targets, the game's log, the screen or the analytics calls. Requests travel beside the
 * game loop, so a test waits for them or for the announced end of a payment before it looks. The
 * last test starts a game without the Java part and shows that calls are then skipped.
 */
#include <gmock/gmock.h>
#include <fstream>

#include "Activity.h"
#include "Classes/support/TestGame.h"
#include "JavaPart.h"
#include "Utils/bridge/BridgeUtils.h"
#include "Utils/bridge/JavaText.h"
#include "Utils/bridge/jniUtil.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"
#include "common/Texts.h"
#include "engine/audio/Audio.h"
#include "engine/input/SimulatedInput.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Jni.h"
#include "kits/analytics/Umeng.h"
#include "lobby/login/LoadingScene.h"
#include "support/CannedWebServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace testing;

constexpr const char* entries = "com/zu/game/utils/JavaCallJni";
// Mixes characters of three, four and two UTF-8 bytes. JNI's own modified UTF-8 spells the
// four-byte fish differently, so a plain byte copy would not pass.
const std::string unicode = "金币礼包🐟é";

// Chooses the reply by the start of the target. /moved points at /report, which would be accepted,
// so a client that followed the redirect would wrongly see a payment. Logins and charge_syn
// requests get the plain {} as well.
CannedWebServer::Reply answer(const CannedWebServer::Request& request) {
    if (request.target.starts_with("/refuse")) return {.status = 403};
    if (request.target.starts_with("/moved")) return {.redirectTo = "/report"};
    if (request.target.starts_with("/hang")) return {.hangs = true};
    return {.body = "{}"};
}

/// Counts the announcements that end a shop's wait.
struct PaymentEnds : sigc::trackable {
    // The trackable base cuts this connection when the counter is destroyed; the handler is a
    // singleton and would otherwise call a dead object.
    PaymentEnds() {
        CommonMsgHandler::sharedMsgHandler()->onHttpReply.connect(sigc::mem_fun(*this, &PaymentEnds::hear));
    }
    void hear(const BaseHttpObject& reply) { count += reply.code == HttpCommondCode::PaymentEnded; }
    int count = 0;
};

// Fields are built from top to bottom and destroyed in reverse. The order matters: the Java part
// needs the scratch folder's path, and the game needs the server's port.
struct JavaBridge : Test {
    // The amount is in fen, so 600 is 6 yuan. The order number holds an & to show that it is
    // escaped in the address.
    void pay(const std::string& reportAddress, const std::string& fen = "600") {
        bridge.CallQiHuSdkPay(fen, "7&x", reportAddress, "user", "42", unicode, "nick");
    }

    // The announcement alone is not enough: a request may still be under way, so the transfers are
    // waited for before targets are counted.
    void waitForPaymentEnds(int count) {
        game.waitUntil([&] { return ends.count == count; });
        HttpClient::get().waitForTransfers();
    }

    // The Java part got this path when the fixture was built, so the script may be written later,
    // but before the first address is opened.
    void installOpener(const std::string& script) const {
        scratch.write("opener", "#!/bin/sh\n" + script);
        fs::permissions(scratch.path() / "opener", fs::perms::owner_all);
    }

    TempDirectory scratch;
    CannedWebServer web{answer};
    const std::string site = "http://" + web.address();
    app::JavaPart java{{.opener = scratch.path() / "opener", .checkJni = true}};
    TestGame game{
        {.settings = {{"lobby_port", std::to_string(web.port())}, {"channel", "longer than twenty " + unicode}}}};
    app::Activity activity;
    PaymentEnds ends;
    BridgeUtils& bridge = *BridgeUtils::getInstance();
};

TEST_F(JavaBridge, TextsCrossWholeInBothDirections) {
    EXPECT_EQ(jniUtil::CallJavaString("getChannel"), "longer than twenty " + unicode);

    const JavaMethod setProperty{"java/lang/System", "setProperty",
                                 "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"};
    JNIEnv* env = setProperty.env();
    // Java counts UTF-16 units: one for 鱼 and two for the fish beyond the basic plane.
    EXPECT_EQ(env->GetStringLength(stoJstring(env, "鱼🐟")), 3);
    // The value holds a zero in its middle and a byte that is not UTF-8. The zero must survive,
    // and the bad byte comes back as the replacement character.
    setProperty.call<jstring>(stoJstring(env, unicode), stoJstring(env, "a\0b\xFF"s));
    // Far more calls than a leak of one reference each would survive unreported.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(jniUtil::CallJavaStringString("getSystemProperty", unicode), "a\0b�"s);
    EXPECT_EQ(jniUtil::CallJavaStringString("getSystemProperty", "absent"), "");
}

TEST_F(JavaBridge, MissingAndThrowingMethodsLeaveTheBridgeWorking) {
    EXPECT_FALSE(JavaMethod("com/../../class", "isSimplifiedChinese", "()Z"));
    EXPECT_EQ(jniUtil::CallJavaInt(nullptr), 0);
    bridge.setInGameState(true);
    bridge.setInGameState(false);
    // The log keeps growing, so this check must come before the call below that writes the
    // message.
    EXPECT_THAT(game.log(), Not(HasSubstr("jni:此函数不存在")));

    bridge.IPaySdkCall("600", "7", site, std::nullopt, "42", "product");
    EXPECT_THAT(game.log(), HasSubstr("jni:此函数不存在"));
    // The Java method throws here. JNI allows hardly any call while an exception is pending, so
    // the calls after it show that it was cleared.
    EXPECT_EQ(jniUtil::CallJavaStringString("getSystemProperty", ""), "");
    EXPECT_THAT(game.log(), HasSubstr("getSystemProperty threw"));

    EXPECT_GE(jniUtil::CallJavaInt("getRuntimeVersion"), 17);
    EXPECT_EQ(bridge.getPackageName(), "com.zu.game.reefrun");
    EXPECT_THAT(bridge.getDeviceName(), StartsWith("Linux"));
}

TEST_F(JavaBridge, TheIdentityIsRandomAndKeptInTheDataDirectory) {
    const std::string device = bridge.getUniqueString();
    EXPECT_THAT(device, MatchesRegex("[0-9a-f]{24}"));
    EXPECT_EQ(bridge.getUniqueString(), device);

    const auto logIn = [&] {
        // Counting first lets the wait end on a new request and not on one from an earlier login.
        const std::size_t before = web.targets().size();
        bridge.CallQiHuSdkLoginInerface();
        game.waitUntil([&] { return web.targets().size() > before; });
        return web.targets().back();
    };
    const std::string login = logIn();
    // The unescaped dot before params matches the question mark of the address.
    EXPECT_THAT(login, ContainsRegex("/lr/[0-9a-f]{24}/[0-9a-f]{24}/1/login.html.params=0\\|[0-9a-f]{32}\\|"));
    EXPECT_EQ(logIn(), login);

    fs::remove_all(Files::get().writablePath());
    EXPECT_NE(bridge.getUniqueString(), device);
    // Compares what stands before the question mark, where the two identities are, so a change in
    // the parameters alone would not pass.
    EXPECT_NE(logIn().substr(0, login.find('?')), login.substr(0, login.find('?')));
}

TEST_F(JavaBridge, AnIdentityThatCannotBeKeptCancelsTheLogin) {
    // A plain file takes the folder's name, so nothing can be created below it.
    Files::get().write(Files::get().writablePath() + "identity", "a file where the folder should be");
    bridge.CallQiHuSdkLoginInerface();
    game.waitFor<LoadingScene>();
    EXPECT_THAT(web.targets(), Each(Not(HasSubstr("login.html"))));
}

TEST_F(JavaBridge, AnotherChannelsLoginReachesTheWebServer) {
    const JavaMethod login{entries, "SDKLogin",
                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
    // Calls the entry that Java code would use. The third text is a Java null, which must be
    // accepted, and the server then sees the second text before the first.
    login.call(stoJstring(login.env(), "U"), stoJstring(login.env(), "77"), jstring{},
               stoJstring(login.env(), unicode));
    web.waitForRequests(1);
    EXPECT_THAT(web.targets()[0], HasSubstr("params=77|U|"));
    EXPECT_EQ(CommonGlobal::getInstance()->getBaseGameInfo().packageName, unicode);
}

TEST_F(JavaBridge, AnAcceptedReportIsAPayment) {
    pay(site + "/report?key=k");
    waitForPaymentEnds(1);
    // The address already has a query, so the order is joined with &; without one, as in the
    // second payment, it starts with a question mark.
    EXPECT_EQ(web.targets().at(0), "/report?key=k&order_id=7%26x&amount=600");
    EXPECT_THAT(web.targets().at(1), HasSubstr("charge_syn"));
    // Analytics counts in yuan: 600 fen become 6.
    EXPECT_EQ(kits::Umeng::get().calls().back(), "pay(6, 1, " + unicode + ", 1, 6)");

    bridge.IPaySdkCall("100", "8", site + "/report", "", "42", "product");
    waitForPaymentEnds(2);
    EXPECT_THAT(web.targets(), Contains("/report?order_id=8&amount=100"));
    EXPECT_THAT(web.targets(), Contains(HasSubstr("charge_syn")).Times(2));
}

TEST_F(JavaBridge, AnyOtherReportIsCancelledAndNoOtherServerIsCalled) {
    const CannedWebServer stranger{answer};
    const std::vector<std::string> addresses{site + "/refuse",
                                             site + "/moved",
                                             "http://" + stranger.address() + "/report",
                                             site + "@" + stranger.address() + "/report",
                                             "file:///etc/passwd",
                                             "not an address",
                                             ""};
    for (const std::string& address : addresses) pay(address);
    // Here the address is good and the amount is no number, which adds one more end to the seven
    // above.
    pay(site + "/report", "six");
    waitForPaymentEnds(static_cast<int>(addresses.size()) + 1);

    // No /report appears, so the redirect was not followed. The order is left open because the
    // requests overlap.
    EXPECT_THAT(web.targets(), UnorderedElementsAre(StartsWith("/refuse"), StartsWith("/moved")));
    EXPECT_THAT(stranger.targets(), IsEmpty());
    EXPECT_THAT(kits::Umeng::get().calls(), Each(Not(StartsWith("pay"))));
}

TEST_F(JavaBridge, TheStoreExitEndsTheGameEvenWhileAPaymentHangs) {
    pay(site + "/hang");
    // The request must have reached the server, or the exit would not meet a payment under way.
    web.waitForRequests(1);
    bridge.sdkExit();
    EXPECT_FALSE(game.step().engine().isQuitting()) << "it asks first";
    game.tapText(text("btn_title_confirm")).step();
    EXPECT_TRUE(game.engine().isQuitting());
    EXPECT_EQ(kits::Umeng::get().calls().back(), "end()");
    EXPECT_EQ(ends.count, 0);
}

TEST_F(JavaBridge, LosingTheFocusPausesTheSound) {
    Audio::get().playMusic("audio/BGSound0.mp3");
    // Focus is lost first and then given back, so the second round checks that the sound resumes.
    for (const bool focused : {false, true}) {
        simulate::setFocused(focused);
        game.step();
        EXPECT_EQ(Audio::get().isMusicPlaying(), focused);
        EXPECT_EQ(Audio::get().areEffectsPaused(), !focused);
    }
}

TEST_F(JavaBridge, OnlyWebAddressesReachTheOpenerAndNoShellReadsThem) {
    const fs::path opened = scratch.path() / "opened";
    // Writes each argument on a line of its own and then fails, so a split or expanded address
    // would show in the file.
    installOpener("printf '%s\\n' \"$@\" >> " + opened.string() + "; exit 1");
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:alert(1)", "http://a b", ""}) {
        bridge.showWebView(address);
    }
    const std::string page = "https://example.com/?a=$(id);b='1'&c";
    bridge.showWebView(page);

    // An opener that fails leaves the player with the address.
    game.waitForText(page);
    // The address on screen shows that the opener has finished, so the file is complete. A single
    // line also means that the refused addresses never got there.
    std::ifstream lines{opened};
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>{lines}, {}), page + "\n");
}

TEST_F(JavaBridge, AnUpgradeIsOfferedAndNotDownloaded) {
    bridge.checkGameVersion(site + "/new.apk", 1, 12);
    game.advance(1).saveScreenshot("upgrade-offer");
    EXPECT_TRUE(game.showsText("请下载新版本 12"));
    EXPECT_THAT(web.targets(), IsEmpty());
}

TEST(BridgeWithoutJava, CallsAreSkippedAndAFailedChargeStillEndsTheWait) {
    TestGame game;
    PaymentEnds ends;
    BridgeUtils& bridge = *BridgeUtils::getInstance();
    bridge.setInGameState(true);
    EXPECT_THAT(game.log(), HasSubstr("jni:此函数不存在"));
    EXPECT_EQ(bridge.getUniqueString(), "");

    // The flag decides whether the player sees the message; the wait ends either way. False goes
    // first, as a message already on screen would spoil its check.
    bridge.onChargeFail(false);
    EXPECT_FALSE(game.step().showsText(text("recharge_fail")));
    bridge.onChargeFail(true);
    EXPECT_TRUE(game.step().showsText(text("recharge_fail")));
    EXPECT_EQ(ends.count, 2);
}

}  // namespace
