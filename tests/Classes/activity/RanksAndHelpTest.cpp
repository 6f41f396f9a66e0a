/*
 * Opens the rank, recharge and help windows, feeds them canned replies and checks what the screen
 * shows. Two suites share the WebApi fixture under names of their own: its run performs an action
 * and answers the request with the given text. The last two tests use a plain game and a scripted
 * server instead, for windows opened directly and for help opened at the table.
 */
#include "Classes/http/WebApi.h"
#include "Classes/support/ScriptedServer.h"
#include "activity/help/CFishTankLayer.h"
#include "activity/help/CHelpLayer.h"
#include "activity/help/CRechargeOrderLayer.h"
#include "activity/ranks/Rank.h"
#include "activity/ranks/SampleRankBoards.h"
#include "ui/waiting/HttpLoadingLayer.h"

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;

using RankWindow = WebApi;
using RechargeHistory = WebApi;

namespace {

// Builds a successful reply with one board of that type; empty rows give an empty board.
std::string board(int type, const std::string& rows) {
    return formatted(R"({"ret": 0, "content": [{"type": %d, "rankInfos": [%s]}]})", type, rows);
}

}  // namespace

TEST_F(RankWindow, KeepsItsRowsUntilTheServerSendsThatBoardAgain) {
    const auto tapWealth = [&] { game.tapText("财富榜"); };
    // The second row has ranking -1, which is shown as a picture and not as a number.
    run([] { ui::openModal(Rank::create()); },
        board(1, R"({"nick_name": "阿海", "pic_id": 17, "ranking": 44}, {"ranking": -1})"));
    EXPECT_TRUE(game.shows("touxiang_09.png"));
    EXPECT_THAT(game.texts(), Contains("44"));
    EXPECT_TRUE(game.shows("icon_qianlizhiwai.png"));

    // Neither another board's rows nor a failed reply may replace what is shown, though both must
    // end the waiting layer.
    for (const std::string& answer : {board(2, R"({"nick_name": "小贝"})"), std::string{R"({"ret": 5})"}}) {
        run(tapWealth, answer);
        EXPECT_THAT(asked(), ElementsAre(HasSubstr("/42/1/rank_list.html")));
        EXPECT_TRUE(game.showsText("阿海"));
        EXPECT_FALSE(game.showsText("小贝"));
        EXPECT_FALSE(game.find<HttpLoadingLayer>());
    }

    // An empty board of the right type does count as an answer and clears the rows.
    run(tapWealth, board(1, ""));
    EXPECT_FALSE(game.find<RankRow>());
}

TEST_F(RankWindow, MayBeClosedBeforeItsReplyComes) {
    const auto openAndClose = [] { ui::openModal(Rank::create())->close(); };
    // The reply is still announced after the window has gone; the log shows that the window's own
    // handler did not run.
    EXPECT_THAT(run(openAndClose, board(1, R"({"nick_name": "阿海"})")), ElementsAre(testing::StartsWith("9050 0")));
    EXPECT_THAT(game.log(), testing::Not(HasSubstr("getRank Successed")));
}

TEST_F(RechargeHistory, ShowsWholeYuanAndTheWordForEachStatus) {
    ui::openModal(CHelpLayer::create());
    run([&] { game.tap("chongzhichaxun.png"); },
        R"({"ret": 0, "list": [{"yuan": 650, "status": 0}, {"yuan": 99, "status": 5}, {"yuan": 100, "status": 7},
                               {"order_no": 9007199254740993, "yuan": 64800, "status": 2}]})");
    for (const char* ending : {"：6元   状态：", "：0元   状态：处理中", "：1元   状态：", "：648元   状态：处理中"}) {
        EXPECT_THAT(game.texts(), Contains(EndsWith(ending)));
    }
    // The long order number must keep its last digit, which a double would lose, and still fit the
    // width.
    EXPECT_LE(game.findText("9007199254740993")->width(), 630);
}

TEST_F(RechargeHistory, DoesNotOpenAfterTheHelpMenuWasClosed) {
    EXPECT_THAT(run(
                    [&] {
                        ui::openModal(CHelpLayer::create())->close();
                        // Asks directly, because the menu that would send this request is already
                        // closed.
                        web.getUserOrder(42);
                    },
                    R"({"ret": 0, "list": []})"),
                ElementsAre("9051 0"));
    EXPECT_FALSE(game.find<CRechargeOrderLayer>());
}

TEST(WindowsThatNoScreenOpens, ShowTheirRows) {
    TestGame game;
    ui::openModal(make<CFishTankLayer>(Size{790, 535}, "lab_yuleibaike.png"));
    EXPECT_TRUE(game.saveScreenshot("fish-tank").showsText("小丑鱼X3"));
    game.tap("guanbi_01.png").waitUntilGone<CFishTankLayer>();

    game.scene()->add(make<HeroLayer>());
    // These 22 digits are more than a 64-bit integer can hold.
    EXPECT_TRUE(game.saveScreenshot("sample-board").showsText("9999999999999999999999"));
}

TEST(HelpAtTheTable, OpensFromTheMenuAndItsTapsFireNoShot) {
    ScriptedServer game;
    game.sitDown().tap("ico_fanye.png").advance(0.3);
    // Takes out the commands sent so far, so that the last check sees those from the help taps
    // alone.
    game.commands();
    game.tap("btn_normal_common_03.png").tap("yuleibaike.png").waitForText("小丑鱼X3");
    game.back().tap("guanbi_01.png").waitUntilGone<CHelpLayer>();
    EXPECT_THAT(game.commands(), IsEmpty());
}
