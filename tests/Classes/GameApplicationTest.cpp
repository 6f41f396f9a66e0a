/*
 * Runs the whole application on simulated time and checks its design size, its background
 * behaviour, its timed requests and its sound. The App fixture starts a canned web server, points
 * the game's lobby port at it, and then counts the requests per page and the midnight replies on
 * the hub. Tests move time with advance, which takes the seconds to pass and the length of a step,
 * so a day goes by without waiting.
 */
#include <gmock/gmock.h>

#include "Classes/support/TestGame.h"
#include "Utils/AudioManager.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"
#include "engine/audio/Audio.h"
#include "engine/core/Notifications.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Store.h"
#include "kits/analytics/Umeng.h"
#include "kits/share/ShareKit.h"
#include "support/CannedWebServer.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

struct Shape {
    Size window;
    Size design;
};

// GoogleTest finds this through the namespace of Shape, so a failing case is shown as 1280x720 and
// not as raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.window.width << "x" << shape.window.height;
}

class Launch : public testing::TestWithParam<Shape> {};

// The width is allowed to be off by 1 because it may not be whole: a 1280x720 window at height 640
// is 640 * 1280 / 720 = 1137.8 wide, listed as 1138.
TEST_P(Launch, ChoosesTheDesignResolutionByTheWindowsShape) {
    const TestGame game{{.window = GetParam().window}};
    EXPECT_NEAR(windowSize().width, GetParam().design.width, 1);
    EXPECT_EQ(windowSize().height, GetParam().design.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, Launch,
                         testing::Values(Shape{{1024, 768}, {960, 720}}, Shape{{960, 640}, {960, 640}},
                                         Shape{{1280, 720}, {1138, 640}}, Shape{{3, 500}, {960, 720}}));

class App : public testing::Test {
protected:
    // The members below are built before this body runs, so the game is already up when the
    // handler is connected.
    App() {
        CommonMsgHandler::sharedMsgHandler()->onHttpReply.connect([this](const BaseHttpObject& reply) {
            if (reply.code == HttpCommondCode::MidnightReset) ++midnights;
        });
    }

    // Waits for the transfers first, so that a request still under way is not missed.
    std::ptrdiff_t requestsFor(const std::string& page) {
        HttpClient::get().waitForTransfers();
        const auto targets = web.targets();
        return std::count_if(targets.begin(), targets.end(), testing::Matches(testing::HasSubstr(page)));
    }

    // Must stand before game, whose settings need its port. Members are destroyed in reverse, so
    // the server also outlives the game.
    CannedWebServer web;
    TestGame game{
        {.settings = {{"lobby_port", std::to_string(web.port())}, {"umeng_app_key", "k1"}, {"wechat_app_id", "k2"}}}};
    GameApplication& app = *GameApplication::getInstance();
    LoginProt& login = CommonGlobal::getInstance()->editLoginProt();
    int midnights = 0;
};

TEST_F(App, HandsTheKitsTheKeysFromTheSettings) {
    EXPECT_THAT(kits::Umeng::get().calls(), testing::Contains("start(k1, )"));
    EXPECT_EQ(kits::ShareKit::get().platformConfigs().at(kits::SharePlatform::weChatMoments).at("app_id"), "k2");
}

TEST_F(App, PausesInTheBackgroundAndReportsBackWhileARewardIsOutstanding) {
    std::vector<bool> heard;
    for (const char* name : {NF_ENTER_BACKGROUND, NF_ENTER_FOREGROUND}) {
        // Notes the flag at the moment of each notice, so the expected true, false also shows that
        // the flag changes before its notice goes out.
        Notifications::get().named(name).connect(
            [&] { heard.push_back(CommonGlobal::getInstance()->getIsInBackGround()); });
    }
    AudioManager::getInstance()->playBackgroundMusic("audio/BGSound0.mp3");
    app.scheduleKeepAlive();
    // No entry is 0, so no reward is outstanding and coming back sends nothing. With 2, 0, 0
    // further down, the same return sends one request.
    learn(login.online_reward, std::vector<int>{1, 2});

    game.minimise().advance(100, 1);
    EXPECT_FALSE(Audio::get().isMusicPlaying());
    game.restore();
    EXPECT_TRUE(Audio::get().isMusicPlaying());
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_EQ(login.today_online_time, 0);
    EXPECT_EQ(requestsFor("online_keep.html"), 0);

    learn(login.online_reward, std::vector<int>{2, 0, 0});
    game.minimise().restore();
    EXPECT_EQ(requestsFor("online_keep.html"), 1);
}

TEST_F(App, KeepsAliveAndCountsOnlineTimeAcrossScenesUntilStopped) {
    app.scheduleKeepAlive();
    Stage::get().replaceScene(make<BlankScene>());
    game.advance(60, 0.25);
    app.unscheduleKeepAlive();
    // This second minute must add nothing: the 4 requests and 60'000 milliseconds expected below
    // all belong to the first.
    game.advance(60, 0.25);
    EXPECT_EQ(requestsFor("online_keep.html"), 4);
    EXPECT_EQ(login.today_online_time, 60'000);
}

TEST_F(App, ASecondPaymentAddsOnePollAndDoesNotProlongThem) {
    app.setschedulePayResultRequest();
    game.advance(60, 1);
    app.setschedulePayResultRequest();
    // Long enough for a prolonged series to show as more than 12 requests, of which the second
    // payment accounts for one.
    game.advance(600, 1);
    EXPECT_EQ(requestsFor("charge_syn.html"), 12);
}

TEST_F(App, TheServersMidnightResetsTheOnlineRewardsOnceADay) {
    OnLineRewardInfo rewards;
    rewards.stages.resize(3);
    CommonGlobal* global = CommonGlobal::getInstance();
    global->setOnlineRewardInfo(rewards);
    // The device says noon; the server is ten minutes past midnight, and its login brought today's progress.
    global->setServerTimeToClint(global->getCurrentLocalTime() + std::chrono::milliseconds{12h + 10min}.count());
    learn(login.online_reward, std::vector<int>{1, 0, 0});
    app.setscheduleSystime();
    // From 00:10 server time this reaches 23:10, still the same day; the next hour crosses
    // midnight and ends at 00:10.
    game.advance(23 * 3600, 50);
    EXPECT_EQ(midnights, 0);

    game.advance(3600, 50);
    EXPECT_THAT(*login.online_reward, ElementsAre(0, 0, 0));
    // Progress is set again so that a second reset within the next hour, up to 01:10, would show
    // as zeros.
    learn(login.online_reward, std::vector<int>{1, 0, 0});
    game.advance(3600, 50);
    EXPECT_THAT(*login.online_reward, ElementsAre(1, 0, 0));
    EXPECT_EQ(midnights, 1);
}

TEST_F(App, SoundFollowsTheStoredSettings) {
    Store::get().set("SOUNDEFFECT_VOLUME", 0.25F);
    AudioManager* audio = AudioManager::getInstance();
    // 0.25 and 0.5 are exact in binary, so plain equality is enough.
    EXPECT_EQ(Audio::get().effectsVolume(), 0.25F);
    EXPECT_EQ(Audio::get().musicVolume(), 0.5F);

    audio->playBackgroundMusic("audio/BGSound0.mp3");
    // Music that is already playing is kept, so the first file is still the one expected.
    audio->playBackgroundMusic("audio/BGSound1.mp3");
    EXPECT_EQ(Audio::get().musicFile(), "audio/BGSound0.mp3");

    audio->setSoundOff(true);
    audio->playSound("audio/Button.mp3");
    // Coming back to the foreground normally resumes the music; with the sound off it must not.
    game.minimise().restore();
    EXPECT_THAT(game.sounds, testing::IsEmpty());
    EXPECT_FALSE(Audio::get().isMusicPlaying());
}

}  // namespace
