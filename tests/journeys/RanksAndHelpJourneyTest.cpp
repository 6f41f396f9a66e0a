/*
 * Plays through the rank boards and the help pages and compares what the screen shows with the
 * server's store, its catalogue or the game's own configuration models. A test enters the lobby
 * first, taps pictures and texts, and waits for a layer to appear or go before it looks at
 * anything. The server's store can be edited in the middle of a test, and the game learns of it
 * only when it asks again. Lists longer than the window are read by dragging through them and
 * collecting the texts on the way.
 */
#include <gmock/gmock.h>

#include "Classes/support/Journey.h"
#include "activity/help/CFeedBackLayer.h"
#include "activity/help/CHelpLayer.h"
#include "activity/help/CRechargeOrderLayer.h"
#include "activity/help/CRelationUsLayer.h"
#include "activity/help/CyclopediaLayer.h"
#include "activity/ranks/Rank.h"
#include "catalog/Catalog.h"
#include "common/config/ExpModelConfig.h"
#include "room/models/Models.h"
#include "ui/dialogs/CommonDialog.h"
#include "ui/waiting/HttpLoadingLayer.h"
#include "ui/widgets/RankRow.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

class RanksAndHelp : public testing::Test {
protected:
    void openHelp() { game.toLobby().tap("bt_wh.png"); }
    // The finger moves 300 upwards, since y grows towards the top, and so brings the later rows
    // into view.
    void scrollDown() { game.drag(ui::windowCentre() + Vec2{80, -150}, ui::windowCentre() + Vec2{80, 150}); }

    /// Every text that passes by on the way to the end of the list.
    std::set<std::string> readToTheEnd() {
        std::set<std::string> seen;
        // The page starts empty, so the first pass runs as soon as any text is on the screen. Each
        // check compares the texts from before a drag with those half a second after it, and the
        // loop ends at the first drag that changes nothing. A text that kept changing by itself
        // would keep it going.
        for (std::vector<std::string> page; page != game.texts(); game.advance(0.5)) {
            page = game.texts();
            seen.insert(page.begin(), page.end());
            scrollDown();
        }
        return seen;
    }

    /// The nickname and the value, then the place unless it is a picture.
    std::vector<std::string> topRow() {
        const auto rows = game.findAll<RankRow>();
        // The greatest y is the highest row. At least one row must be there, as the maximum of an
        // empty range is undefined.
        const Node* top = std::ranges::max(rows, {}, &Node::y);
        std::vector<std::string> texts;
        for (const Label* label : game.findAll<Label>()) {
            // Empty labels are left out, so a row whose place is a picture gives two texts and a
            // row with a written place gives three.
            if (label->ancestor<RankRow>() == top && !label->text().empty()) texts.push_back(label->text());
        }
        return texts;
    }

    Journey game;
};

}  // namespace

TEST_F(RanksAndHelp, TheRichestBeginnerLeadsOneBoardAndTrailsTheOther) {
    // This amount does not fit into 32 bits, so the board must carry the whole number to show it.
    game.toLobby([](server::Account& account) { account.gold = 98'765'432'100; });
    std::vector<std::string> regulars;
    for (const auto& regular : server::catalog().regulars) regulars.push_back(regular.name);
    game.tap("paihang.png").waitUntilGone<HttpLoadingLayer>();
    game.saveScreenshot("wealth");
    EXPECT_THAT(topRow(), ElementsAre(game.account().nickname, "98765432100"));
    EXPECT_TRUE(game.shows("icon_ranking_gold.png"));
    EXPECT_THAT(readToTheEnd(), IsSupersetOf(regulars));

    game.tapText("等级榜").waitUntilGone<HttpLoadingLayer>();
    game.saveScreenshot("levels");
    // The top row is the player's own even when the place is the last: at level 1 everyone in the
    // catalogue is ahead, so ten regulars would give place 11.
    EXPECT_THAT(topRow(), ElementsAre(game.account().nickname, "1", std::to_string(regulars.size() + 1)));

    // The level changes only in the store. Tapping the tab again fetches the board anew, and the
    // place then turns from a number into a picture, which leaves two texts.
    game.store().edit(game.player(), [](server::Account& account) { account.level = 99; });
    game.tapText("等级榜").waitUntilGone<HttpLoadingLayer>();
    EXPECT_THAT(topRow(), ElementsAre(game.account().nickname, "99"));
    game.tap("guanbi_01.png").waitUntilGone<Rank>();
}

TEST_F(RanksAndHelp, FeedbackReachesTheServerAsItWasWritten) {
    openHelp();
    game.saveScreenshot("help");
    game.tap("fankui.png");
    game.saveScreenshot("feedback");
    // The second choice replaces the first, and the server receives topic 4.
    game.tapText("账号问题").tapText("其他问题");
    // The signs &, %, =, + and # have meanings of their own in a web request, so they arrive
    // intact only if they are escaped.
    game.tapText(text("feed_back_tips")).enter("鲨鱼太难打 & 100%");
    // Text typed but left with back is dropped, while the entry after it is appended to what was
    // there.
    game.tapText("鲨鱼").type("算了").back();
    game.tapText("鲨鱼").enter("？a=b+c#");
    game.tap("btn_normal_tijiao.png").waitForText("感谢您的反馈");
    EXPECT_FALSE(game.find<CFeedBackLayer>());

    const auto received = game.store().feedback.of(game.player());
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].topic, 4);
    EXPECT_EQ(received[0].content, "鲨鱼太难打 & 100%？a=b+c#");
}

TEST_F(RanksAndHelp, FeedbackIsNeverEmptyAndTheLongestIsShownWhole) {
    openHelp();
    // Submitting without a word just closes the page. The short wait gives a dialog time to appear
    // before the test looks for one.
    game.tap("fankui.png").tap("btn_normal_tijiao.png").waitUntilGone<CFeedBackLayer>().advance(0.2);
    EXPECT_FALSE(game.find<CommonDialog>());

    std::string longest;
    // Five characters fifty times make 250, the most that is kept: the two characters added below
    // are cut off.
    for (int times = 0; times < 50; ++times) longest += "想要更多鱼";
    game.tap("fankui.png").tapText(text("feed_back_tips")).enter(longest + "超出");
    game.saveScreenshot("feedback-long");
    const Node* shown = game.findText(longest);
    ASSERT_TRUE(shown);
    EXPECT_GT(shown->boundingBox().bottom(), 0);
    game.tap("btn_normal_tijiao.png").waitForText("感谢您的反馈");

    const auto received = game.store().feedback.of(game.player());
    ASSERT_EQ(received.size(), 1U);
    // Topic 1 is what is sent when the player chooses none.
    EXPECT_EQ(received[0].topic, 1);
    EXPECT_EQ(received[0].content, longest);
}

TEST_F(RanksAndHelp, TheRechargeHistoryListsTheServersOrders) {
    openHelp();
    game.tap("chongzhichaxun.png").waitForPicture("zanwudingdan_zi.png");
    game.saveScreenshot("no-orders");
    game.tap("guanbi_01.png").waitUntilGone<CRechargeOrderLayer>();

    server::Store& store = game.store();
    // An unpaid order reads as unsuccessful when it is old and as still in progress when it was
    // just made, so its age decides. The amounts are in fen: 600 is shown as 6元.
    store.orders.insert({.player = game.player(), .fen = 600, .madeAt = store.now() - 3'600'000});
    store.orders.insert({.player = game.player(), .fen = 3000, .paid = true, .madeAt = store.now() - 60'000});
    store.orders.insert({.player = game.player(), .fen = 12800, .madeAt = store.now()});
    game.tap("chongzhichaxun.png").waitFor<CRechargeOrderLayer>();
    game.saveScreenshot("orders");
    EXPECT_FALSE(game.shows("zanwudingdan_zi.png"));
    for (const char* ending : {"6元   状态：未成功", "30元   状态：已到账", "128元   状态：处理中"}) {
        // Time and ending must stand in the same text. The last digit of the day is left open.
        EXPECT_THAT(game.texts(), Contains(AllOf(HasSubstr("时间：2026-06-1"), HasSubstr(ending))));
    }
}

TEST_F(RanksAndHelp, TheEncyclopaediaHoldsEveryFishAndEveryLevel) {
    openHelp();
    game.tap("yuleibaike.png");
    game.saveScreenshot("fish");
    const auto captions = readToTheEnd();
    game.saveScreenshot("fish-end");
    CFishModelConfig fishes;
    ASSERT_TRUE(fishes.init());
    for (const auto& [id, fish] : fishes.models()) {
        // A fish with rate 20 is captioned with its name and X20, one with rate 0 with its name
        // alone. A fish without a picture must not be listed.
        const bool isListed = captions.contains(fish.rate == "0" ? fish.name : fish.name + "X" + fish.rate);
        EXPECT_EQ(isListed, !fish.picture.empty()) << fish.name;
    }

    game.tapText("等级");
    game.saveScreenshot("level-table");
    EXPECT_FALSE(game.shows("bg_13.png"));
    const auto numbers = readToTheEnd();
    game.saveScreenshot("level-table-end");
    ExpModelConfig levels;
    ASSERT_TRUE(levels.init());
    for (const ExpModel& level : levels.getExpModelList()) {
        EXPECT_TRUE(numbers.contains(std::to_string(level.exp)) && numbers.contains(std::to_string(level.golden)))
            << level.level;
    }

    game.back().waitUntilGone<CyclopediaLayer>();
    game.tap("lianxiwomen.png").waitForPicture("lianxiwomen_zi.png");
    game.saveScreenshot("contact");
    // Both pages close by the same picture, so the upper one must be gone before the next tap.
    game.tap("guanbi_01.png").waitUntilGone<CRelationUsLayer>();
    game.tap("guanbi_01.png").waitUntilGone<CHelpLayer>();
}

TEST(Contact, OpensFromTheLoginScene) {
    // The fixture's journey does not begin at the login scene, so this test makes its own.
    Journey game{{.fromTheStart = true}};
    game.waitForPicture("bt_wh.png").tap("bt_wh.png").waitForPicture("lianxiwomen_zi.png");
    game.back().waitUntilGone<CRelationUsLayer>();
}

TEST_F(RanksAndHelp, FeedbackBeyondTheDaysShareIsTurnedDownWithTheServersReason) {
    openHelp();
    // Five posts written straight into the store use up the day's share, so the one sent from the
    // game is the sixth.
    for (int post = 0; post < 5; ++post) {
        game.store().feedback.insert(
            {.player = game.player(), .topic = 1, .content = "鱼", .sentAt = game.store().now()});
    }
    game.tap("fankui.png").tapText(text("feed_back_tips")).enter("还有一条");
    game.tap("btn_normal_tijiao.png").waitForText("今天的意见够多了，请明天再写。");
    game.saveScreenshot("feedback-refused");
    // The refused post was not stored.
    EXPECT_EQ(game.store().feedback.of(game.player()).size(), 5U);
}
