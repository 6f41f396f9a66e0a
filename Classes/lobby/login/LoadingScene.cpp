/*
 * Runs the version check and the loading of the table art side by side. Each sets its flag and
 * calls `completeLoading`, and whichever ends last moves on to the login scene. Meanwhile timers
 * change the dots and the tips and load atlases one by one. Login and configuration replies that
 * arrive here take the path of the base class.
 */
#include "lobby/login/LoadingScene.h"

#include <cstdlib>

#include "Utils/Numbers.h"
#include "common/CommonGlobal.h"
#include "engine/physics/ShapeCache.h"
#include "http/HttpUtils.h"
#include "lobby/login/LoginAndRegistScene.h"
#include "ui/Subscription.h"

namespace {

constexpr std::array dotTexts{".", ". .", ". . ."};
constexpr std::array tips{
    "奖券可以兑换精美礼品",
    "高级房间更容易掉落奖券",
    "捕获大鱼更容易掉落奖券",
    "房间等级越高掉落奖券数量越多",
    "一条鱼也不能放过！",
    "打鱼还是需要技巧的",
    "别忘记领取每天的连续登陆奖励哦",
    "游戏中遇见问题时记得联系客服QQ",
    "对管理员不满意的话，您可以通过提交意见反馈。",
    "好的游戏离不开您的支持",
    "游戏中长按屏幕可以连续发炮",
    "鱼儿离不开水，渔夫离不开鱼",
    "来来来，让我们捕鱼到天亮",
    "当鱼群来的时候，就是显身手的时候！",
    "在有BOSS的房间捕鱼，会有意想不到的奖励",
    "不同房间可以使用的炮也不一样哦",
    "“黑旋风”李逵不过尔尔，一炮搞定",
    "在线奖励每天都可以领取哦",
    "人心不足蛇吞象，捕鱼也一样",
};

constexpr int aboveEverything = 9999;

// The format must hold one `%lld`, which takes the time.
void logTime(std::string_view format) {
    logLine(format, CommonGlobal::getInstance()->getCurrentLocalTime());
}

/// Readable over sand and coral alike.
Label* outlined(std::string text, float size, Colour colour = Colour::white) {
    return Label::create(std::move(text), {.size = size, .colour = colour, .outline = 2, .outlineColour = {4, 32, 66}});
}

// Both `loadAhead` and `loadTableArt` use this list, so an atlas added here is loaded early and
// also guaranteed by the final pass.
std::vector<std::string> tableAtlases() {
    std::vector<std::string> atlases;
    for (int model = AnimateFrameConfig::firstFish; model <= AnimateFrameConfig::lastFish; ++model) {
        atlases.push_back(formatted("animation/fish_%d.plist", model));
    }
    for (const char* name : {"vs", "bullet_net", "connon", "efc_gold_silver"}) {
        atlases.push_back(formatted("animation/%s.plist", name));
    }
    return atlases;
}

/// The package updater then takes over.
bool isTooOldToPlay() {
    // The installed version has to be below both of the server's numbers. With version 5 and
    // `last_v` 7, a `lest_v` of 6 makes it too old, but a `lest_v` of 5 does not.
    const CommonGlobal* global = CommonGlobal::getInstance();
    const int version = leadingInt(global->getBaseGameInfo().version);
    return version < global->getGameVersionInfo().last_v && version < global->getGameVersionInfo().lest_v;
}

}  // namespace

bool LoadingScene::init() {
    // Or every launch would show the same tip, and suggest the same nickname.
    srand48(CommonGlobal::getInstance()->getSystemTime());
    ui::listenForReplies(this, &LoadingScene::didGetHttpData);

    addTitleArt();
    addProgress();
    loadAhead();
    // The delay gives `loadAhead` a second's start; `loadResource` then goes through the whole
    // list in one call.
    scheduleOnce(&LoadingScene::loadResource, 1);
    CommonGlobal::getInstance()->animateFrames.init();
    return true;
}

/// Not in `init`: a server nearby can answer before the scene is on stage to hear it.
void LoadingScene::onEnter() {
    EntranceScene::onEnter();
    logTime("before checkGameVersion: %lld");
    HttpUtils::sharedHttpUtils()->checkGameVersion();
}

void LoadingScene::addProgress() {
    auto* caption = add(outlined("加载中 ", 30), {.at = {width() / 2 - 20, 120}});
    // Anchored at the left, so the dots grow to the right and the caption stays still.
    dots_ =
        add(outlined(dotTexts[dotIndex_], 30), {.at = {caption->boundingBox().right(), 120}, .anchor = Anchor::left});
    schedule(&LoadingScene::modifyTip, 0.2);

    // `lrand48` never returns a negative number, so the remainder is a valid index. It relies on
    // the seed that `init` sets before calling this.
    tipIndex_ = static_cast<std::size_t>(lrand48()) % tips.size();
    tip_ = add(outlined(tips[tipIndex_], 22, {0, 255, 246}), {.at = {width() / 2, 60}});
    schedule(&LoadingScene::modifyTipTitle, 3);
}

void LoadingScene::modifyTip() {
    dotIndex_ = (dotIndex_ + 1) % dotTexts.size();
    dots_->setText(dotTexts[dotIndex_]);
}

void LoadingScene::modifyTipTitle() {
    // Wraps round: with 19 tips, index 18 is followed by 0.
    tipIndex_ = (tipIndex_ + 1) % tips.size();
    tip_->setText(tips[tipIndex_]);
}

/// An atlas a frame, so that little is left to do when the wait is over.
void LoadingScene::loadAhead() {
    const auto atlases = tableAtlases();
    // The lambda runs in later frames, when the local list is gone, so it holds its own copy.
    // `mutable` lets it advance `next` between runs.
    const auto loadNext = [atlases, next = std::size_t{0}]() mutable { Pictures::get().loadAtlas(atlases[next++]); };
    // The last argument counts the repeats after the first run, hence one less than the number of
    // atlases. Four atlases need three repeats; a fourth would read past the end.
    schedule("loadAhead", loadNext, 0, static_cast<int>(atlases.size()) - 1);
}

void LoadingScene::loadTableArt() {
    for (const std::string& atlas : tableAtlases()) Pictures::get().loadAtlas(atlas);
    ShapeCache::get().load("animation/fishshapedef.plist");
}

void LoadingScene::loadResource() {
    logTime("before loadResource: %lld");
    loadTableArt();
    logTime("after loadResource: %lld");

    // Set before the call, because `completeLoading` tests it.
    resourcesLoaded_ = true;
    completeLoading();
}

void LoadingScene::didGetHttpData(const BaseHttpObject& reply) {
    logLine("obj-code: %d", static_cast<int>(reply.code));
    switch (reply.code) {
        case HttpCommondCode::Version: didCheckVersion(reply); break;
        case HttpCommondCode::PpLogin: didLogIn(reply); break;
        case HttpCommondCode::Configuration:
            if (didGetConfiguration(reply)) logLine("FishGameScene::FishLobbyScene");
            break;
        default: break;
    }
}

void LoadingScene::didCheckVersion(const BaseHttpObject& reply) {
    logTime("after checkGameVersion: %lld");
    if (reply.ret == BaseHttpObject::success) {
        versionChecked_ = true;
        return completeLoading();
    }
    // An `unanswered` reply is shown with its own message; other failures get the general text.
    const bool serverSaysWhy = reply.ret == BaseHttpObject::unanswered;
    ui::showAlert(serverSaysWhy ? reply.msg : text("check_version_error"), this, {.z = aboveEverything});
}

// Called once by each half of the work. The first call finds the other flag still unset and only
// logs. A version that is too old also stays on this scene, even with both flags set.
void LoadingScene::completeLoading() {
    logLine("%s", "--------------------completeLoading-------------");
    if (versionChecked_ && resourcesLoaded_ && !isTooOldToPlay()) {
        logLine("--------------------Normal Login Game NoSDK-------------");
        Stage::get().replaceScene(LoginAndRegistScene::create());
    }
    logLine("--------------------choose SDK complete-------------");
}

// The scene goes along as the dialog's delegate, so a button press ends the game through
// `clickedButtonAtIndex`.
void LoadingScene::showFailure(std::string message) {
    ui::openModal(CommonDialog::create("", std::move(message), this));
}
