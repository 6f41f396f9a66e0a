// Texts that come from the servers, such as nicknames and prize names, keep to the line that a screen gives them.

#include <gmock/gmock.h>

#include "Classes/support/Journey.h"
#include "activity/lottery/CTurntableSystem.h"
#include "activity/lottery/CWinningRecordLayer.h"
#include "activity/lottery/WinnersTicker.h"
#include "activity/ranks/Rank.h"
#include "ui/waiting/HttpLoadingLayer.h"
#include "ui/widgets/RankRow.h"

namespace {

class OutsideText : public testing::Test {
protected:
    /// Each label under a `Part` whose text holds the word is one line at its own size, inside its place.
    template <class Part>
    void expectOneLineInItsPlace(std::string_view word, const std::function<Rect(const Label&)>& placeOf) const {
        int seen = 0;
        for (const Label* label : game.findAll<Label>()) {
            if (!label->ancestor<Part>() || label->text().find(word) == std::string::npos) continue;
            ++seen;
            const Rect bounds = label->worldBounds();
            const Rect place = placeOf(*label);
            EXPECT_LT(bounds.size.height, 2 * label->style().size) << label->text() << " is one line";
            EXPECT_GE(bounds.size.height, label->style().size) << label->text() << " is not shrunk";
            EXPECT_GE(bounds.left(), place.left()) << label->text();
            EXPECT_LE(bounds.right(), place.right()) << label->text();
            EXPECT_GE(bounds.bottom(), place.bottom()) << label->text();
            EXPECT_LE(bounds.top(), place.top()) << label->text();
        }
        EXPECT_GT(seen, 0) << word;
    }

    /// The frame of the table row that holds the label.
    Rect rowOf(const Label& label) const {
        for (const Node* frame : game.findPictures("youjian_kuang.png")) {
            if (frame->ancestor<TableViewCell>() == label.ancestor<TableViewCell>()) return frame->worldBounds();
        }
        ADD_FAILURE() << label.text() << " is in no row";
        return {};
    }

    Journey game;
};

TEST_F(OutsideText, ANicknameWithLineBreaksAndALongPrizeNameKeepToTheirLines) {
    const std::string prizes[] = {"深海巨鲸纪念版限量珍藏金质奖杯一座外加全年畅玩特权与专属称号礼包一份及纪念证书！",
                                  "一等奖\n金币\t1000"};
    game.toLobby([](server::Account& account) { account.nickname = "🐟海\n底\r\n\t捞😀"; });
    for (const std::string& prize : prizes) {
        game.store().lotteryWins.insert({.player = game.player(), .prize = prize, .wonAt = game.store().now()});
    }
    const auto row = [this](const Label& label) { return rowOf(label); };
    game.saveScreenshot("lobby-nickname-with-breaks");

    game.tap("paihang.png").waitUntilGone<HttpLoadingLayer>().saveScreenshot("rank-nickname-with-breaks");
    expectOneLineInItsPlace<RankRow>("捞", row);
    game.tap("guanbi_01.png").waitUntilGone<Rank>();

    game.tap("choujiang.png").waitFor<CTurntableSystem>().waitUntilGone<HttpLoadingLayer>();
    game.saveScreenshot("ticker-nickname-with-breaks");
    const auto inTicker = [ticker = game.find<WinnersTicker>()->worldBounds()](const Label&) { return ticker; };
    for (const std::string_view word : {"捞", "巨鲸", "等奖"}) expectOneLineInItsPlace<WinnersTicker>(word, inTicker);
    for (const Label* label : game.findAll<Label>()) {
        if (!label->ancestor<WinnersTicker>() || label->text().find("捞") == std::string::npos) continue;
        EXPECT_GE(label->width(), ui::label("🐟…", label->style().size)->width()) << "a winner keeps a first character";
    }

    game.tap("turntable/bg_gerenjilu.png").waitFor<CWinningRecordLayer>().step(2);
    game.saveScreenshot("records-long-prizes");
    for (const std::string_view word : {"巨鲸", "等奖"}) expectOneLineInItsPlace<CWinningRecordLayer>(word, row);
}

}  // namespace
