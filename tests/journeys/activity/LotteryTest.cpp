/*
 * Tests the lottery board from the tap on its start button to the message about the prize, along
 * with the ticker of winners and the list of records. Gambler opens the board and reads it by
 * position: which boxes are lit, and which lines stand under a given layer from the top down. Most
 * draws are made by the real server. For the others a test swallows the request and gives the
 * answer itself, replaces the reply on its way, or holds another request back. The gold is
 * compared in two places, the server's store and the game's bar, which must agree in the end.
 */
#include <gmock/gmock.h>

#include "Classes/support/Journey.h"
#include "activity/lottery/CTurntableSystem.h"
#include "activity/lottery/CWinningRecordLayer.h"
#include "activity/lottery/PrizeBox.h"
#include "activity/lottery/WinnersTicker.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"
#include "engine/io/HttpClient.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/bars/CounterBox.h"
#include "shop/mall/MallLayer.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr auto startButton = "turntable/btn_kaishichoujiang.png";

class Gambler : public Journey {
public:
    explicit Gambler(const Arrangement& arrange = {}) { toLobby(arrange); }

    void openBoard() { tap("choujiang.png").waitFor<CTurntableSystem>().waitUntilGone<HttpLoadingLayer>(); }

    /// Starts a draw whose answer is the test's to give.
    void drawUnanswered() {
        // While this is set, beforeFrame() cancels every request before each frame, so the draw
        // goes out and no answer comes. It is cleared right after the step, as later requests must
        // get through.
        losesAnswers_ = true;
        tap(startButton).step();
        losesAnswers_ = false;
    }

    /// As the draw's handler does with the server's answer.
    static void answer(int id) {
        *CommonGlobal::getInstance()->getTurntableWinning() = {.msg = "恭喜", .coin = 9000, .free = 3, .id = id};
        // The result and the gold are both in place before the event is queued, since the event
        // makes the board read them.
        learn(CommonGlobal::getInstance()->editLoginProt().coin, 9000);
        CommonMsgHandler::sharedMsgHandler()->addHttpEvent(HttpCommondCode::Draw);
    }

    /// By the server's ids.
    std::vector<int> litBoxes() const {
        const auto boxes = findAll<PrizeBox>();
        std::vector<int> ids;
        for (const Node* lit : findPictures("turntable/bg_fanggexuanzhong.png")) {
            // The ids begin at 1, so the third box in the list gives 3.
            ids.push_back(static_cast<int>(std::ranges::find(boxes, lit) - boxes.begin()) + 1);
        }
        return ids;
    }

    /// From the top down.
    template <class Part>
    std::vector<std::string> linesOf(std::string_view containing) const {
        // Keeps the labels under the given part that contain the wanted text. An empty text is
        // found in each label and so keeps them all.
        auto labels = findAll<Label>();
        std::erase_if(labels, [&](const Label* label) {
            return !label->ancestor<Part>() || label->text().find(containing) == std::string::npos;
        });
        // Compares heights in the world, since the labels have different parents, and puts the
        // highest first.
        std::ranges::sort(labels, std::greater{}, [](const Label* label) { return label->toWorld({}).y; });
        std::vector<std::string> lines;
        lines.reserve(labels.size());
        // Cuts off what stands before the match, so a line that ends in 奖品4 gives just 奖品4,
        // whoever won it.
        for (const Label* label : labels) lines.push_back(label->text().substr(label->text().find(containing)));
        return lines;
    }

    /// The gold and the tickets.
    std::vector<std::string> bar() const { return linesOf<CounterBox>(""); }

    /// Pays for a draw and waits for the board to say what came of it.
    Gambler& drawFor(const std::string& outcome) {
        // The first 确定 agrees to pay and the second closes the result. The question must still be
        // switched on, or there is nothing to agree to.
        tap(startButton).tapText("确定").waitForText(outcome, 20);
        tapText("确定");
        return *this;
    }

    // Writes wins straight into the store without a draw. Both ends count: 1 and 4 give 奖品1 to
    // 奖品4.
    void recordWins(int first, int last) {
        for (int win = first; win <= last; ++win) {
            store().lotteryWins.insert({.player = player(), .prize = formatted("奖品%d", win), .wonAt = store().now()});
        }
    }

private:
    void beforeFrame() override {
        // Cancelling comes before the frame's own work, so no answer can slip in during that
        // frame.
        if (losesAnswers_) HttpClient::get().cancelAll();
        Journey::beforeFrame();
    }

    bool losesAnswers_ = false;
};

TEST(Lottery, AFreeDrawThenPaidOnesUntilTheGoldRunsOut) {
    Gambler game;
    // The lit box, the prize named in the message and the gold on the screen must all belong to
    // the draw just made.
    const auto collectPrize = [&] {
        game.waitForText("恭喜您抽中了", 20).saveScreenshot("lottery-prize");
        EXPECT_THAT(game.litBoxes(), ElementsAre(CommonGlobal::getInstance()->getTurntableWinning()->id));
        EXPECT_TRUE(game.showsText(game.store().lotteryWins.select().back().prize));
        EXPECT_TRUE(game.showsText(std::to_string(game.account().gold)));
        game.tapText("确定");
    };
    game.openBoard();
    // The count of free draws is the only text on the board itself.
    EXPECT_THAT(game.linesOf<CTurntableSystem>(""), ElementsAre("1"));
    // The second tap comes while the light is running and must not start another draw, so one win
    // is counted below.
    game.tap(startButton).advance(0.5).tap(startButton);
    collectPrize();
    EXPECT_THAT(game.linesOf<CTurntableSystem>(""), ElementsAre("0"));
    EXPECT_EQ(game.store().lotteryWins.select().size(), 1);

    game.tap(startButton).waitForText(text("winning_ask")).saveScreenshot("lottery-question");
    // Ticking the box switches the question off, and the later paid draws start at the tap.
    game.tap("tishi_dagou.png").tapText("确定");
    collectPrize();

    // Sets the gold on both sides, as the game decides by its own copy and the server by its
    // account.
    const auto leaveGold = [&](std::int64_t gold) {
        game.store().edit(game.player(), [gold](server::Account& account) { account.gold = gold; });
        learn(CommonGlobal::getInstance()->editLoginProt().coin, gold);
    };
    // A draw costs 5000: exactly that much is enough, and one less leads to the shop.
    leaveGold(5000);
    game.tap(startButton);
    collectPrize();

    leaveGold(4999);
    game.tap(startButton).waitForText(text("msg_go_mall")).tapText("确定").waitFor<MallLayer>();
    // The free draw, the one agreed to and the one with 5000 make three.
    EXPECT_EQ(game.store().lotteryWins.select().size(), 3);
}

TEST(Lottery, TheLightStopsOnTheServersBoxWheneverTheResultComes) {
    struct Case {
        int id, framesLate;
        bool reopened;
    };
    Gambler game;
    game.openBoard();
    // The answers come at once, after a few frames or after 300, and some after the board was
    // closed and opened again. Ids 1 and 8 are the first and the last box. With 0, 9, -100 and
    // INT_MAX, which have no box, no light may stay on, but the message must still come.
    for (const Case& draw : {Case{3, 0, false}, Case{1, 0, false}, Case{8, 7, false}, Case{5, 300, false},
                             Case{2, 0, true}, Case{7, 20, true}, Case{0, 3, false}, Case{9, 3, false},
                             Case{-100, 3, false}, Case{INT_MAX, 3, false}, Case{4, 1, false}}) {
        SCOPED_TRACE(draw.id);
        game.drawUnanswered();
        game.step(draw.framesLate);
        if (draw.reopened) {
            game.back();
            game.openBoard();
        }
        Gambler::answer(draw.id);
        game.waitForText("恭喜");
        EXPECT_EQ(game.litBoxes(), draw.id >= 1 && draw.id <= 8 ? std::vector{draw.id} : std::vector<int>{});
        game.tapText("确定");
    }
}

TEST(Lottery, AFailedDrawStopsTheLightAndAClosedBoardLosesNoPrize) {
    Gambler game{[](server::Account& account) { account.freeDraws = 0; }};
    game.openBoard();
    // Only the server's account is emptied, so the game still lets the player pay and the server
    // refuses.
    game.store().edit(game.player(), [](server::Account& account) { account.gold = 0; });
    game.tap(startButton).tapText("确定").waitForText(text("check_version_error")).tapText("确定");
    // Which box the light stops on does not matter here, only that it no longer moves.
    const auto stoppedAt = game.litBoxes();
    game.step(5);
    EXPECT_EQ(game.litBoxes(), stoppedAt);

    game.store().edit(game.player(), [](server::Account& account) { account.gold = 77777; });
    // The board is closed right after paying. The win must still be counted and the bar must end
    // up with the server's gold.
    game.tap(startButton).tapText("确定").back().advance(10, 0.5);
    EXPECT_EQ(game.store().lotteryWins.select().size(), 1);
    EXPECT_TRUE(game.showsText(std::to_string(game.account().gold)));
}

TEST(Lottery, ABoardClosedMidDrawStillTellsWhatWasWon) {
    Gambler game{[](server::Account& account) { account.freeDraws = 0; }};
    // The message must appear once, with the board gone and the new gold in the bar. The three
    // seconds after it leave time for a second one to show up.
    const auto toldOverTheLobby = [&](const std::string& message) {
        game.waitForText(message);
        EXPECT_FALSE(game.find<CTurntableSystem>());
        EXPECT_EQ(game.findAll<CommonDialog>().size(), 1);
        EXPECT_TRUE(game.showsText(std::to_string(CommonGlobal::getInstance()->getLoginProt().coin)));
        game.tapText("确定").advance(3);
        EXPECT_FALSE(game.find<CommonDialog>()) << "told twice";
    };

    game.openBoard();
    // The question is not asked again, so that the next draw starts at the tap.
    game.tap(startButton).tap("tishi_dagou.png").tapText("确定").advance(1.5);
    // The board has to be closed while the light is running, or the test would not reach the case
    // it is about.
    ASSERT_FALSE(game.find<CommonDialog>()) << "the light has stopped already";
    game.back();
    const auto prize = formatted("恭喜您抽中了%s！", game.store().lotteryWins.select().back().prize);
    game.waitForText(prize).saveScreenshot("lottery-prize-after-closing");
    toldOverTheLobby(prize);
    EXPECT_EQ(CommonGlobal::getInstance()->getLoginProt().coin, game.account().gold);

    game.openBoard();
    game.drawUnanswered();
    game.back();
    // The answer comes only after the board was closed, unlike in the first half, where it may
    // have come before.
    Gambler::answer(4);
    toldOverTheLobby("恭喜");
    EXPECT_TRUE(game.showsText("9000"));
}

TEST(Lottery, TheTickerRollsThroughMoreThanFourWinsAndTheRecordsListThem) {
    Gambler game;
    const auto ticker = [&] { return game.linesOf<WinnersTicker>("奖品"); };
    game.recordWins(1, 4);
    game.openBoard();
    game.advance(4.5, 0.1);
    // With four wins the ticker stands still: after 4.5 seconds it shows the two newest.
    EXPECT_THAT(ticker(), ElementsAre("奖品4", "奖品3"));

    game.recordWins(5, 5);
    game.store().edit(game.player(), [](server::Account& account) { account.freeDraws = 12; });
    game.back();
    game.openBoard();
    game.saveScreenshot("lottery");
    EXPECT_EQ(game.findAll<CTurntableSystem>().size(), 1);
    EXPECT_THAT(game.linesOf<CTurntableSystem>("12"), testing::Contains("12"));
    game.advance(4.5, 0.1);
    // With five wins it rolls. The order is 5, 4, 3, 2, 1, so 3 and 2 are followed three seconds
    // later by 1 and, starting over, 5.
    EXPECT_THAT(ticker(), ElementsAre("奖品3", "奖品2"));
    game.advance(3, 0.1);
    EXPECT_THAT(ticker(), ElementsAre("奖品1", "奖品5"));

    game.tap("turntable/bg_gerenjilu.png").waitFor<CWinningRecordLayer>().step(2).saveScreenshot("lottery-records");
    // The newest win comes first, and only the four rows that fit are there.
    EXPECT_THAT(game.linesOf<TableView>("奖品"), ElementsAre("奖品5", "奖品4", "奖品3", "奖品2"));
    EXPECT_TRUE(game.showsText("2026-06-10"));
}

/// The server may have made a draw whose answer never came, so the bar then asks it what the account holds.
TEST(Lottery, ADrawLeftUnansweredLeavesTheServersGoldInTheBar) {
    struct Case {
        std::string lost;
        CannedWebServer::Reply instead;
    };
    Gambler game{[](server::Account& account) {
        account.freeDraws = 0;
        account.gold = 12888;
    }};
    const std::vector<Case> cases{
        {"a proxy's time-out", {.status = 504, .body = "<html><body>504 Gateway Time-out</body></html>"}},
        {"an answer that is not JSON", {.body = "<html>"}},
    };
    // Shared with the function below, which answers the game's requests. While it is null, replies
    // pass unchanged.
    std::atomic<const Case*> lost = nullptr;
    game.interpose([&lost](const CannedWebServer::Request& request, CannedWebServer::Reply& reply) {
        // The server's reply is exchanged and not its request, so the draw has been made and paid
        // for by then.
        if (lost && request.target.find("lucky_draw") != std::string::npos) reply = lost.load()->instead;
    });
    game.openBoard();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.lost);
        const std::int64_t before = game.account().gold;
        lost = &each;
        game.drawFor(text("check_version_error"));
        lost = nullptr;
        game.back().advance(1);
        // If the gold had not moved, the bar could show the right number without having asked.
        ASSERT_NE(game.account().gold, before) << "the server made no draw";
        EXPECT_THAT(game.bar(), Contains(std::to_string(game.account().gold)));
        game.openBoard();
    }
}

/// The lobby syncs the account as it opens. A slow sync holds up no draw, and its gold, older than the draw's, does not
/// come back when it arrives.
TEST(Lottery, ADrawGoesOutPastASlowSyncThatCannotUndoIt) {
    Gambler game{[](server::Account& account) {
        account.freeDraws = 0;
        account.gold = 12888;
    }};
    // Holds back the account's sync alone. All other requests are answered as usual.
    game.interpose([](const CannedWebServer::Request& request, CannedWebServer::Reply& reply) {
        reply.hangs = request.target.find("account_syn") != std::string::npos;
    });
    // The first lobby sent its sync before the replies were interposed, so a new one is opened to
    // send one that hangs.
    Stage::get().replaceScene(FishLobbyScene::create());
    game.advance(1.5, 0.5);
    ASSERT_EQ(game.held(), 1) << "the lobby sent no sync";
    game.openBoard();
    game.drawFor("恭喜您抽中了");
    EXPECT_EQ(game.store().lotteryWins.select().size(), 1) << "the server made no draw";
    // The sync is still held, so the draw did not wait for it.
    EXPECT_EQ(game.held(), 1);
    const std::string drawn = std::to_string(game.account().gold);
    // The drawn gold must differ from the sync's older amount, or the last check could not tell
    // them apart.
    ASSERT_NE(drawn, "12888");
    game.back();
    EXPECT_THAT(game.bar(), Contains(drawn));

    game.releaseHeld();
    game.advance(1);
    // The late answer must have arrived before the bar is read again, or the check would prove
    // nothing.
    ASSERT_TRUE(HttpClient::get().isIdle()) << "the sync's answer is still on its way";
    EXPECT_THAT(game.bar(), Contains(drawn));
}

}  // namespace
