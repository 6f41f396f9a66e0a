/*
 * Brings up sharing, the window, the message handler and the first scene in turn, then reacts as
 * the app goes to the background and returns. Its timers work on the login data held by
 * CommonGlobal: some send requests with its player id, one counts up today's online time, and one
 * clears that time and the reward stages when a new day begins. The midnight watch takes the day
 * on which it is started as the day of the progress, so start it once the login data has arrived.
 */
#include "GameApplication.h"

#include <algorithm>

#include "Utils/AudioManager.h"
#include "Utils/Numbers.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"
#include "common/Prelude.h"
#include "common/Texts.h"
#include "engine/core/Engine.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "http/HttpUtils.h"
#include "kits/analytics/Umeng.h"
#include "kits/share/ShareKit.h"
#include "lobby/login/LoadingScene.h"

namespace {

constexpr float keepAliveSeconds = 15;
constexpr float payResultSeconds = 30;
// The timer runs once more than this number: 10 runs, 30 seconds apart, fill the five minutes.
constexpr int payResultRepeats = 9;
constexpr float clockCheckSeconds = 50;

/// The screens are laid out for no less than the first, and the backdrops cover no more than the second.
constexpr float narrowestDesign = 960;
constexpr float widestDesign = 1400;

/// 640 high for 3:2 and wider windows, 720 for 4:3 and narrower ones; the width follows the window.
void chooseDesignResolution() {
    // The literal rounds to the same float as 4/3, so a 1024 by 768 frame is not wide and gets
    // 720, while 960 by 640 gives 1.5 and gets 640.
    const Size frame = Window::get().frameSize();
    const bool isWide = frame.width / frame.height > 1.3333334F;
    Window::get().fitDesignHeight(isWide ? 640 : 720, narrowestDesign, widestDesign);
}

/// The server's day, in the device's time zone.
struct Today {
    Today() {
        int minute = 0;
        int second = 0;
        const CommonGlobal* global = CommonGlobal::getInstance();
        global->getSystemCurrentTime(hour, minute, second);
        // Takes the time since midnight off the current seconds: at 01:02:03 that is 3723. Every
        // call within one ordinary day therefore gives the same start.
        start = global->getCurrentLocalTime() / 1000 - (hour * 3600 + minute * 60 + second);
    }

    /// Half a day's slack absorbs summer time and a corrected clock.
    bool isLaterThan(std::int64_t dayStart) const { return start - dayStart > std::int64_t{12} * 3600; }

    int hour = 0;
    std::int64_t start = 0;
};

}  // namespace

bool GameApplication::onLaunch() {
    Node::onEnter();
    kits::ShareKit::get().open(setting("share_app_key"), /*configuredByServer=*/false);
    initPlatformConfig();
    CommonGlobal::getInstance();

    Engine::get().openWindow("ZuReefrun");
    // Reads the window's frame size, so the window has to be open by now.
    chooseDesignResolution();
    Files::get().setSearchPaths({"image", "image/game"});
    Engine::get().setFrameInterval(std::chrono::duration<double>{1.0 / 60});

    CommonMsgHandler::sharedMsgHandler();
    logLine("RUN LoadingScene");
    Stage::get().replaceScene(createFirstScene());

    kits::Umeng::get().installMainLoopHook();
    kits::Umeng::get().start(setting("umeng_app_key"));
    return true;
}

// Virtual, so that a subclass can launch into another scene while onLaunch stays as it is.
Scene* GameApplication::createFirstScene() {
    return LoadingScene::create();
}

void GameApplication::initPlatformConfig() {
    using enum kits::SharePlatform;
    auto& kit = kits::ShareKit::get();
    kit.setPlatformConfig(sinaWeibo, {{"app_key", setting("weibo_app_key")},
                                      {"app_secret", setting("weibo_app_secret")},
                                      {"redirect_uri", setting("weibo_redirect_uri")}});
    for (const auto platform : {weChatFriends, weChatMoments, weChatFavourites}) {
        kit.setPlatformConfig(platform, {{"app_id", setting("wechat_app_id")}});
    }
}

void GameApplication::onEnterBackground() {
    Engine::get().stopAnimation();
    AudioManager::getInstance()->pauseAll();
    // Set before the notification goes out, so that its observers already find the flag changed;
    // the return to the foreground keeps the same order.
    CommonGlobal::getInstance()->setIsInbackGround(true);
    Notifications::get().post(NF_ENTER_BACKGROUND);
    kits::Umeng::get().enterBackground();
}

void GameApplication::onEnterForeground() {
    Engine::get().startAnimation();
    AudioManager::getInstance()->resumeAll();
    CommonGlobal::getInstance()->setIsInbackGround(false);

    const auto& stages = *CommonGlobal::getInstance()->getLoginProt().online_reward;
    // A stage below 1 is unclaimed. With {1, 1, 0} a request goes out at once instead of at the
    // timer's next turn; with {1, 1, 1} or an empty list none does.
    if (std::any_of(stages.begin(), stages.end(), [](int claimed) { return claimed < 1; })) keepAlive();

    Notifications::get().post(NF_ENTER_FOREGROUND);
    kits::Umeng::get().enterForeground();
}

void GameApplication::scheduleKeepAlive() {
    schedule(&GameApplication::keepAlive, keepAliveSeconds);
    schedule(&GameApplication::sync_time, 1);
}

void GameApplication::unscheduleKeepAlive() {
    unschedule(&GameApplication::keepAlive);
    unschedule(&GameApplication::sync_time);
}

void GameApplication::keepAlive() {
    HttpUtils::sharedHttpUtils()->RequestKeeplive(CommonGlobal::getInstance()->getLoginProt().player_id);
}

void GameApplication::sync_time() {
    auto& online = CommonGlobal::getInstance()->editLoginProt().today_online_time;
    // Runs once a second, hence 1000 milliseconds. Clamping to 2^53 first keeps the addition from
    // overflowing, whatever the stored value was.
    online.countOn(clampedMillis(online) + 1000);
}

void GameApplication::setschedulePayResultRequest() {
    sync_PayResult();
    schedule(&GameApplication::sync_PayResult, payResultSeconds, payResultRepeats);
}

void GameApplication::unschedulePayResultRequest() {
    unschedule(&GameApplication::sync_PayResult);
}

void GameApplication::sync_PayResult() {
    HttpUtils::sharedHttpUtils()->RequestPayResult(CommonGlobal::getInstance()->getLoginProt().player_id);
    logLine("**********************sync_PayResult");
}

void GameApplication::setscheduleSystime() {
    // The login has just brought today's progress, even if today is only minutes old.
    progressDayStart_ = Today{}.start;
    schedule(&GameApplication::sync_Systime, clockCheckSeconds);
}

void GameApplication::unscheduleSystime() {
    unschedule(&GameApplication::sync_Systime);
}

void GameApplication::sync_Systime() {
    const Today today;
    logLine("00000000000000000000000000重置连续在线信息 %s  %d  %d", "GameApplication.cpp", __LINE__, today.hour);
    // If the stored day began at S, a tick at 00:00:40 computes S + 86400, which is beyond the
    // 43200 of slack, and the reset runs. The next tick, 50 seconds later, finds a difference of 0
    // and returns.
    if (today.hour != 0 || !today.isLaterThan(progressDayStart_)) return;
    progressDayStart_ = today.start;

    CommonGlobal* global = CommonGlobal::getInstance();
    auto& player = global->editLoginProt();
    const Recency midnight = Recency::next();
    // One zero for each stage, which onEnterForeground again counts as unclaimed. Both fields take
    // the same Recency, and the event follows them, so that its handler finds the new day's
    // values.
    player.online_reward.take(std::vector(global->getOnlineRewardInfo().stages.size(), 0), midnight);
    player.today_online_time.take(0, midnight);
    CommonMsgHandler::sharedMsgHandler()->addHttpEvent(HttpCommondCode::MidnightReset);
}
