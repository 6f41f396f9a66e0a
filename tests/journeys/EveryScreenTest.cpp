// A tour of every screen and window, in each shape of window. The driver fails it on any missing picture, font, sound
// or text. With REEFRUN_SCREENSHOTS naming a folder, it leaves a picture of each screen there.
#include <gmock/gmock.h>

#include "Classes/support/Journey.h"
#include "Utils/share/ShareFriend.h"
#include "activity/CVipTipsLayer.h"
#include "activity/SecKillLayer.h"
#include "activity/VipNotices.h"
#include "activity/centre/Receive.h"
#include "activity/help/CFishTankLayer.h"
#include "activity/ranks/SampleRankBoards.h"
#include "common/CommonGlobal.h"
#include "common/LoginManager.h"
#include "engine/core/Utf8.h"
#include "engine/text/BitmapFont.h"
#include "engine/widget/ScrollView.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/login/LoginAndRegistScene.h"
#include "lobby/notices/CRollNoticeLayer.h"
#include "lobby/vip/RestitutionLayer.h"
#include "room/hud/GMLayer.h"
#include "room/hud/LevelUpLayer.h"
#include "room/match/Diplomas.h"
#include "room/scene/FishGameScene.h"
#include "room/scene/GameLoadingScene.h"
#include "room/windows/BuyBulletLayer.h"
#include "room/windows/CashSettlementLayer.h"
#include "shop/gifts/ChangeNotice.h"
#include "ui/dialogs/CMessageLayer.h"

namespace {

/// A picture's file name, or else a text.
using Taps = std::vector<std::string>;

// One stop of the tour, handled by visit(): open runs first if it is set, then the taps are
// followed in order. The name goes into the screenshot's file name and the failure messages.
struct Window {
    std::string name;
    Taps taps;
    /// For one that no tap leads to from here.
    std::function<void()> open = {};
};

// Defers the making of a window until a tour calls the result, since the tables below are built
// before any game is running. The arguments are taken by value and copied into the lambda, so each
// call makes a new window from the same values.
template <class Modal, class... Arguments>
std::function<void()> opening(Arguments... arguments) {
    return [=] { ui::openModal(make<Modal>(arguments...)); };
}

// Puts the board inside a CommonLayer, because openWindows() counts layers of that type and
// closeTheTopWindow() works on them.
template <class Board>
void openSampleBoard() {
    ui::openModal(make<CommonLayer>())->add(make<Board>());
}

void openVipNotice(const char* title, const char* content) {
    ui::openModal(VipNoRechargeTipLayer::create(title, content));
}

const std::vector<Window> loginWindows{
    {"settings-before-login", {"bt_sz.png"}},
    {"contact-before-login", {"bt_wh.png"}},
    {"message", {}, [] { ui::openModal(CMessageLayer::create("账号或密码错误。")); }},
};

// Every path of taps starts from the bare lobby, as visit() closes whatever is open before it goes
// on to the next entry. A window behind another therefore repeats the taps of the first:
// "level-table" goes through help and the encyclopaedia again.
const std::vector<Window> lobbyWindows{
    {"activities", {"activity.png"}},
    {"login-calendar", {"activity.png", "btn_lingqu.png"}},
    {"daily-tasks", {"activity.png", "chakan.png"}},
    {"lottery", {"choujiang.png"}},
    {"lottery-records", {"choujiang.png", "turntable/bg_gerenjilu.png"}},
    {"shop", {"shop.png"}},
    {"shop-props", {"shop.png", "lab_daoju.png"}},
    {"redeem-code", {"shop.png", "btn_duihuanma.png"}},
    {"bag", {"btn_beibao.png"}},
    {"bag-sell", {"btn_beibao.png", "珊瑚炮", "chushou_01.png"}},
    {"bag-replace", {"btn_beibao.png", "shiyong.png", "shiyong.png"}},
    {"gifts", {"telmoney.png"}},
    {"gift-form", {"telmoney.png", "10元充值卡"}},
    {"gift-disclaimer", {}, opening<ChangeNotice>()},
    {"ticket-rooms", {"ticket_help.png"}},
    {"mail", {"bt_youjian.png"}},
    {"system-mail", {"bt_youjian.png", "yj_xitong.png"}},
    {"wealth-ranks", {"paihang.png"}},
    {"level-ranks", {"paihang.png", "等级榜"}},
    {"vip-privileges", {"vip_tubiao.png"}},
    {"online-reward", {"icon_normal_award.png"}},
    {"settings", {"bt_sz.png"}},
    {"help", {"bt_wh.png"}},
    {"feedback", {"bt_wh.png", "fankui.png"}},
    {"orders", {"bt_wh.png", "chongzhichaxun.png"}},
    {"fish-encyclopaedia", {"bt_wh.png", "yuleibaike.png"}},
    {"level-table", {"bt_wh.png", "yuleibaike.png", "等级"}},
    {"contact", {"bt_wh.png", "lianxiwomen.png"}},
    {"congratulations", {}, opening<CongratulationsLayer>("获得登录奖励2000金币")},
    {"rebate", {}, opening<RestitutionLayer>(15'000, 60'000)},
    {"vip-invitation", {}, VipRechargeTipLayer::showUnlessDeclined},
    {"vip-only", {}, [] { openVipNotice("wenxintishi_biaoti.png", "wenxintishi_vip_tishiqun.png"); }},
    {"vip-closed", {}, [] { openVipNotice("wenxintishi_biaoti.png", "wenxintishi_vip_tishiweikaifang.png"); }},
    {"vip-diploma", {}, opening<ScoreResultTipLayer>("VIP竞技场", "2")},
    {"older-calendar", {}, opening<Receive>()},
    {"fish-tank", {}, opening<CFishTankLayer>(Size{790, 535}, "lab_yuleibaike.png")},
    {"dragon-board", {}, openSampleBoard<CatchDragonLayer>},
    {"hero-board", {}, openSampleBoard<HeroLayer>},
    {"shark-board", {}, openSampleBoard<TuSharkLayer>},
    {"week-board", {}, openSampleBoard<WeekMasterLayer>},
    {"whale-board", {}, openSampleBoard<WhaleHunt>},
};

// The flash sale reads goods[0] inside its lambda, so the list of goods is looked at when the
// window opens and not when this table is built. That list must hold at least one entry by then.
const std::vector<Window> tableWindows{
    {"table-online-reward", {"icon_normal_award.png"}},
    {"freeze-question", {"btn_dingping.png"}},
    {"flash-sale",
     {},
     [] { ui::openModal(SecKillLayer::create(CommonGlobal::getInstance()->getGameGoodsInfo().goods[0])); }},
    {"vip-offer", {}, [] { openVipNotice("vip_biaoti.png", "vip_huodongtishi.png"); }},
    {"vip-group", {}, opening<CVipTipsLayer>()},
    {"console", {}, opening<GMLayer>()},
    {"snapshot", {}, [] { ui::openModal(ShareFriend::create("share.png")); }},
    {"buy-bullets", {}, opening<BuyBulletLayer>()},
    {"settlement", {}, opening<CashSettlementLayer>()},
};

// These taps start at buttons of the table's menu and not at the button that unfolds it.
// tourATable() has to tap "ico_fanye.png" before it visits them.
const std::vector<Window> tableMenuWindows{
    {"leave-question", {"btn_normal_common_01.png"}}, {"table-settings", {"btn_normal_common_02.png"}},
    {"table-help", {"btn_normal_common_03.png"}},     {"table-bag", {"btn_normal_common_06.png"}},
    {"table-shop", {"btn_normal_common_04.png"}},
};

const std::vector<Window> matchWindows{
    {"match-rules", {"比赛说明"}},
    {"match-ranks", {"比赛排名"}},
    {"diploma", {}, opening<MatchScoreResultTipLayer>("大奖赛", "2", "2000金币")},
};

// Runs one Journey through four tours in a window of the size given as the parameter. Each tour
// starts from the state that the one before left behind, so their order is part of the test.
// follow() moves through the screens, look() checks and photographs what is shown, and visit()
// combines the two for windows that must open and close again.
class EveryScreen : public testing::TestWithParam<Size> {
protected:
    void tourTheEntrance() {
        // The names are saved before the login scene is waited for, so that the history of
        // accounts has entries when it is unfolded below.
        for (const char* name : {"nemo", "marlin2026"}) LoginManager::getInstance()->saveLastLoginAccount(name);
        game.advance(0.5, 0.1);
        look("loading");
        game.waitFor<LoginAndRegistScene>().advance(3, 0.5);
        look("login");
        visit(loginWindows);

        game.find<LoginAndRegistScene>()->selectAccountLoginLayer();
        // With no taps to make, this just lets 0.4 seconds pass for the account form to settle.
        follow({});
        look("account");
        follow({"btn_xia.png"});
        look("account-history");
        follow({"btn_xia.png"});
        visit({{"lost-password", {"zhaohuimima.png"}}});
        follow({"btn_zhuce.png", "btn_suiji_01.png"});
        look("registration");
    }

    void tourTheLobby() {
        // The long nickname and the large figures stretch the labels, which look() then holds to
        // the window's bounds.
        game.signIn([](server::Account& account) {
            account.nickname = "名字特别长的一位捕鱼达人";
            account.tickets = 290'000;
            account.vipLevel = 2;
            account.paidFen = 11'000;
        });
        server::Store& store = game.store();
        // The item, the paid order and the lottery win give the bag, the order list and the
        // lottery records something to show when lobbyWindows is visited.
        store.giveItem(game.player(), 12);
        store.orders.insert({.player = game.player(), .fen = 3000, .paid = true, .madeAt = store.now()});
        store.lotteryWins.insert({.player = game.player(), .prize = "5000金币", .wonAt = store.now()});
        game.toLobby().advance(8, 0.5);
        look("lobby");
        // The drag pulls the lobby 750 units to the left. Both ends lie inside the smallest width
        // and height in use, 960 and 640, so the same points serve all three shapes.
        game.drag({850, 320}, {100, 320}).advance(1, 0.1);
        look("lobby-scrolled");
        visit(lobbyWindows);
    }

    void tourATable() {
        sitDownAndFire(firstRoom);
        look("table");
        game.scene()->add(LevelUpLayer::create(25, 11'000));
        game.advance(1, 0.1);
        look("level-up");
        game.advance(5, 0.5);
        visit(tableWindows);

        // The visit to "freeze-question" above closed this question unanswered. Here it is
        // confirmed, so that the frozen table can be looked at too.
        follow({"btn_dingping.png", text("btn_title_confirm")});
        look("frozen");
        // Waits out the freeze for as long as the server's catalogue says, so a changed duration
        // needs no change here.
        game.advance(server::catalog().freezeSeconds, 0.5);
        follow({"ico_fanye.png"});
        look("table-menu");
        visit(tableMenuWindows);
        // Leaves by the menu and the confirmation and waits for the lobby, so the table is
        // properly left before the match replaces the scene.
        follow({"ico_fanye.png", "btn_normal_common_01.png", text("btn_title_confirm")});
        game.waitFor<FishLobbyScene>();
    }

    void tourAMatch() {
        sitDownAndFire(matchRoom);
        look("match");
        visit(matchWindows);
    }

    Journey game{{.window = GetParam(), .fromTheStart = true}};

private:
    static constexpr int firstRoom = 1, matchRoom = 7;

    // Goes straight to the loading scene of the room, without the lobby's cards and their checks.
    // After twelve seconds at the table the press is held for three seconds in steps of 0.05,
    // which makes sixty steps of firing before the release.
    void sitDownAndFire(int room) {
        Stage::get().replaceScene(GameLoadingScene::create(room));
        game.advance(0.5, 0.1);
        look(formatted("loading-room-%d", room));
        game.waitFor<FishGameScene>().advance(12, 0.25).press({500, 350}).advance(3, 0.05).release();
    }

    /// Each tap has time for its replies and its animation.
    void follow(const Taps& taps) {
        // A target ending in ".png" is tapped as a picture and anything else as a text, so
        // "btn_beibao.png" and "珊瑚炮" can stand in one list. Three taps take 3 × 0.6 + 0.4 = 2.2
        // seconds of game time.
        for (const std::string& target : taps) {
            target.ends_with(".png") ? game.tap(target) : game.tapText(target);
            game.advance(0.6, 0.1);
        }
        game.advance(0.4, 0.1);
    }

    // Needs a screen with no CommonLayer open, or the first check would pass without the window
    // having appeared. The last assertion keeps that true for the next entry; when it fails, it
    // ends this function and the rest of the list is skipped.
    void visit(const std::vector<Window>& windows) {
        for (const Window& window : windows) {
            if (window.open) window.open();
            follow(window.taps);
            EXPECT_GT(openWindows(), 0) << window.name << " did not open";
            look(window.name);
            // The count is taken once, so there is one closing for each window open at the start.
            // A window that refuses to close thus ends in the failure below and not in an endless
            // loop.
            for (std::size_t open = openWindows(); open > 0; --open) closeTheTopWindow();
            ASSERT_EQ(openWindows(), 0) << window.name << " did not close";
        }
    }

    // Taps the last cross found if it belongs to the same CommonLayer that find() returns, and
    // otherwise goes back. Without that comparison, a question without a cross could lead to a tap
    // on the cross of the window beneath it.
    void closeTheTopWindow() {
        const auto crosses = game.findPictures("guanbi_01.png");
        const bool hasCross = !crosses.empty() && crosses.back()->ancestor<CommonLayer>() == game.find<CommonLayer>();
        (hasCross ? game.tap(crosses.back()) : game.back()).step(2);
    }

    std::size_t openWindows() const { return game.findAll<CommonLayer>().size(); }

    // Saves the picture before the checks, so a screen that fails them still leaves one behind.
    // The expectations don't stop the function: all labels and buttons are gone through, and the
    // trace adds the screen's name to each failure.
    void look(const std::string& name) {
        SCOPED_TRACE(name);
        // The width alone tells the shapes apart, as in "lobby-1136" and "lobby-960". A further
        // shape with a width already in use would overwrite pictures.
        game.saveScreenshot(formatted("%s-%.0f", name, GetParam().width));
        for (const Label* label : game.findAll<Label>()) {
            // In the raw string, the first half matches a backslash followed by the letter n,
            // while a real line break passes. The second half matches placeholders such as %d, %s
            // and %lld, but not the sign in "50%".
            EXPECT_THAT(label->text(), testing::Not(testing::ContainsRegex(R"(\\n|%l*[ds])"))) << "left unformatted";
            expectOwnLettering(*label);
            EXPECT_TRUE(moves(*label) || isInWindow(label->worldBounds())) << label->text();
        }
        for (const Button* button : game.findAll<Button>()) {
            // A button may stick out of the window as long as the 20 by 20 square around its
            // centre is inside. With its centre at x = 10 the square begins at 0 and passes; at x
            // = 9 it fails.
            const Rect fingertip{button->worldBounds().centre() - Vec2{10, 10}, {20, 20}};
            EXPECT_TRUE(moves(*button) || isInWindow(fingertip)) << "the button at x = " << fingertip.centre().x;
        }
    }

    /// A character that a bitmap font lacks is borrowed from the system's, and stands out.
    void expectOwnLettering(const Label& label) {
        const std::string& file = label.style().font;
        if (!file.ends_with(".fnt")) return;
        // The map entry starts out null and is filled on first use, so each font is loaded once
        // and then shared by all later looks.
        auto& font = fonts_[file];
        if (!font) font = BitmapFont::load(file);
        ASSERT_TRUE(font) << file;
        // The text is decoded to code points first, as one Chinese character takes several bytes
        // in UTF-8. A line break needs no glyph and is let through.
        const auto isInFont = [&](char32_t point) { return point == '\n' || font->find(point); };
        EXPECT_TRUE(std::ranges::all_of(utf8::decode(label.text()), isInFont)) << file << ": " << label.text();
    }

    /// Whatever scrolls or flies may cross the window's edge.
    static bool moves(const Node& node) {
        // The scroll view and the notice bar count at any height above the node, but running
        // actions count just on the node itself and its direct parent. A label deeper inside an
        // animated window is still held to the bounds.
        return node.ancestor<ScrollView>() || node.ancestor<CRollNoticeLayer>() || !node.actions().isEmpty() ||
               !node.parent()->actions().isEmpty();
    }

    // The edges belong to the window: bounds from exactly 0 to exactly the width pass.
    static bool isInWindow(const Rect& bounds) {
        const auto [width, height] = windowSize();
        return bounds.left() >= 0 && bounds.bottom() >= 0 && bounds.right() <= width && bounds.top() <= height;
    }

    std::map<std::string, std::unique_ptr<BitmapFont>> fonts_;
};

// The entrance must come first, since it takes the game from its start through the loading scene,
// and the lobby tour signs in the player whom both rooms then use.
TEST_P(EveryScreen, OpensWholeAndCloses) {
    tourTheEntrance();
    tourTheLobby();
    tourATable();
    tourAMatch();
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryScreen, testing::Values(Size{1136, 640}, Size{960, 640}, Size{1024, 768}),
                         [](const auto& shape) {
                             // GoogleTest accepts letters, digits and underscores in these names.
                             // Printing without decimals gives "1136x640" and keeps out the point
                             // that it would reject.
                             return formatted("%.0fx%.0f", shape.param.width, shape.param.height);
                         });

}  // namespace
