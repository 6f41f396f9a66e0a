/*
 * Hands a picture from the camera folder, with a fixed set of texts, to the share kit and turns
 * the kit's answer into a toast, a log line and the caller's own follow-up. `shareScreen` saves
 * the running scene first and then takes the same path as `sharePicture`, so a picture is known by
 * its file name alone.
 */
#include "Utils/share/Sharing.h"

#include "Utils/share/ZuFileUtils.h"
#include "ui/Ui.h"

namespace sharing {
namespace {

kits::ShareValues contentWith(const std::string& fileName) {
    return {{"content", "这捕鱼很有意思，每天比赛送话费京东卡"},
            {"image", ZuFileUtils::cameraFolder + fileName},
            {"title", "蓝湾渔趣记游过来了啦"},
            {"description", "蓝湾渔趣记，让你不再孤单~~"},
            {"url", setting("share_url")},
            {"type", "2"},
            {"siteUrl", setting("share_url")},
            {"site", setting("share_site")},
            {"musicUrl", setting("share_music_url")},
            {"extInfo", "我就是这么霸道"}};
}

void shareResultHandler(State state) {
    const auto tell = [](const char* toast, const char* logged) {
        kits::ShareKit::get().toast(toast);
        logLine("------->  %s", logged);
    };
    if (state == State::success) return tell("分享成功", "分享成功");
    if (state == State::failure) return tell("分享失败", "失败");
    // A state that is neither success nor failure is told as a cancelled share.
    tell("分享取消", "取消");
}

}  // namespace

ZuGameButton* button(Platform platform, std::function<void(Platform)> onClick) {
    return ui::button(platform == Platform::sinaWeibo ? "weibo.png" : "weixin.png",
                      [platform, onClick = std::move(onClick)] { onClick(platform); });
}

void sharePicture(Platform platform, const std::string& fileName, Afterwards afterwards) {
    const auto onResult = [afterwards = std::move(afterwards)](State state, Platform) {
        shareResultHandler(state);
        // The default is an empty `std::function`, and calling that would throw.
        if (afterwards) afterwards(state);
    };
    kits::ShareKit::get().showShareView(platform, contentWith(fileName), onResult);
}

void shareScreen(Platform platform, const std::string& fileName, Afterwards afterwards) {
    ZuFileUtils::ScreenShot(fileName);
    sharePicture(platform, fileName, std::move(afterwards));
}

}  // namespace sharing
