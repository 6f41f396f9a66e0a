/*
 * Opens the share view over a running game, answers it by touch or by the back key, and checks the
 * state its callback reports and that the view is gone. Toasts are checked by the texts that show
 * as time advances.
 */
#include "kits/share/ShareKit.h"

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "kits/share/ShareView.h"
#include "support/Driver.h"

namespace {

using namespace engine;
using namespace kits;
using testing::ElementsAre;

struct Sharing : testing::Test {
    void share() {
        ShareKit::get().showShareView(SharePlatform::weChatMoments,
                                      {{"title", "蓝湾渔趣记游过来了啦"},
                                       {"content", "这捕鱼很有意思，每天比赛送话费京东卡"},
                                       {"image", "/sdcard/DCIM/Camera/share.png"}},
                                      [this](ShareState state, SharePlatform) { results.push_back(state); });
        // Waits for the view's heading and a little longer before a test touches anything.
        game.waitForText("分享到微信朋友圈").advance(0.2);
    }

    Driver game;
    std::vector<ShareState> results;
};

TEST_F(Sharing, ShowsThePostWithItsPictureAndReportsSuccess) {
    // The picture has to exist before the view opens, at the device path that share() passes on.
    Files::get().write(Files::get().devicePath("/sdcard/DCIM/Camera/share.png"),
                       Image{142, 80, {0, 128, 128}}.encodePng());
    share();
    game.saveScreenshot("share-view");
    EXPECT_TRUE(game.showsText("蓝湾渔趣记游过来了啦"));
    EXPECT_EQ(game.pixel({420, 350}), Colour(0, 128, 128));

    // The tap in the corner must not close the view: a single result arrives, and it is the
    // success.
    game.tap(Vec2{20, 20}).tapText("分享");
    EXPECT_THAT(results, ElementsAre(ShareState::success));
    EXPECT_FALSE(game.find<ShareView>());
}

TEST_F(Sharing, TheCancelButtonAndTheBackKeyCancel) {
    share();
    game.tapText("取消");
    share();
    game.back();
    EXPECT_THAT(results, ElementsAre(ShareState::cancelled, ShareState::cancelled));
    EXPECT_FALSE(game.find<ShareView>());
}

TEST_F(Sharing, AToastReplacesTheLastOneAndGoesByItself) {
    ShareKit::get().toast("分享取消");
    ShareKit::get().toast("分享成功");
    game.advance(1).saveScreenshot("toast");
    EXPECT_THAT(game.texts(), ElementsAre("分享成功"));
    // Three seconds after it appeared, the toast has gone without being touched.
    EXPECT_THAT(game.advance(2).texts(), ElementsAre());
}

}  // namespace
