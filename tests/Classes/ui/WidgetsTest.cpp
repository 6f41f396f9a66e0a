/*
 * Drives the game's widgets in a TestGame by taps, drags and passing time, and checks what they
 * show and report. The fixture is itself the delegate and the data source of tabs and pages, so
 * their callbacks and the click handlers append to one list of numbers. Tests compare that list
 * whole, which checks the order of the reports as well as their values. The last tests lay out
 * text at several widths and check its rows, its characters and the cost of measuring it.
 */
#include <gmock/gmock.h>

#include "Classes/support/TestGame.h"
#include "engine/core/Utf8.h"
#include "engine/widget/RichText.h"
#include "ui/widgets/BoardLabel.h"
#include "ui/widgets/MyCheckBox.h"
#include "ui/widgets/PageControlDot.h"
#include "ui/widgets/PageTableView.h"
#include "ui/widgets/RichTextEx.h"
#include "ui/widgets/ScrollViewButton.h"
#include "ui/widgets/SpritePlasma.h"
#include "ui/widgets/ZuGameTab.h"

using testing::ElementsAre;

namespace {

class GameWidgets : public testing::Test,
                    public ZuGameTabDelegate,
                    public TableViewDataSource,
                    public PageTableViewDelegate {
protected:
    template <class T>
    T* add(T* node, Vec2 at = {500, 300}) {
        return game.scene()->add(node, {.at = at});
    }

    void SelectChanged(int index) override { reports.push_back(index); }
    void pageTableViewPageChanged(PageTableView*, int page) override { reports.push_back(page); }
    int numberOfCells(TableView*) override { return 3; }
    Size cellSize(TableView*, int) override { return {300, 100}; }
    TableViewCell* tableCellAtIndex(TableView*, int index) override {
        auto* cell = TableViewCell::create();
        cell->add(ScrollViewButton::create("anniu_normal.png", {300, 100}), {.at = {150, 50}})->onClick([this, index] {
            // The offset of 100 tells clicks from pages in the shared list: cells 0 to 2 report
            // 100 to 102, pages 0 to 2.
            reports.push_back(100 + index);
        });
        return cell;
    }

    TestGame game;
    std::vector<int> reports;
};

TEST_F(GameWidgets, ACheckBoxClicksAndFlipsBeforeItsHandlerRuns) {
    auto* box = add(MyCheckBox::create("tishi_dagoukuang.png", "tishi_dagou.png"));
    box->onClick([&] { reports.push_back(box->isChecked() ? 1 : 0); });
    EXPECT_TRUE(game.tap(box).shows("tishi_dagou.png"));
    game.tap(box);
    // Disabled, the box must neither report nor sound, so three taps leave two reports and two
    // sounds.
    box->setEnabled(false);
    game.tap(box);
    EXPECT_THAT(reports, ElementsAre(1, 0));
    EXPECT_THAT(game.sounds, ElementsAre("audio/Button.mp3", "audio/Button.mp3"));
}

TEST_F(GameWidgets, TabsFillTheBarAndReportOnlyChanges) {
    EXPECT_FALSE(ZuGameTab::create(this, {"lab_jinbi.png"}));
    auto* tabs = add(ZuGameTab::create(this, {"lab_jinbi.png", "lab_tishi.png", "lab_daoju.png"}));
    tabs->setContentSize({600, 50});
    // Tag 2 is the last of the three tabs, so its right edge must meet the end of the bar, give or
    // take 3.
    EXPECT_NEAR(tabs->childByTag(2)->boundingBox().right(), 600, 3);

    // Index 0 is chosen twice, by call and by tap, but reported once. Index 7 lies beyond the
    // three tabs and is not reported at all.
    tabs->Select(0);
    tabs->Select(7);
    game.tap("lab_jinbi.png").tap("lab_daoju.png").saveScreenshot("tabs");
    EXPECT_THAT(reports, ElementsAre(0, 2));
    EXPECT_TRUE(game.shows("yj_xitong_press.png"));
    EXPECT_FALSE(game.shows("yj_jiangli_perss.png"));
}

TEST_F(GameWidgets, ADragOnAListButtonTurnsThePageAndIsNoClick) {
    auto* view = add(PageTableView::create(this, {300, 100}), {400, 250});
    view->setDelegate(this);
    // The drag of 10 still counts as a click on the first cell and gives 100, then page 0. The
    // drag of 40 is too short to turn the page and gives 0 again. Those of 50 reach pages 1 and 2,
    // that of 100 cannot pass the last page, and 60 the other way returns to 1. A page is 300
    // wide, hence the final offset of -300.
    for (const float travel : {10.F, -40.F, -50.F, -50.F, -100.F, 60.F}) {
        game.drag({550, 300}, {550 + travel, 300}).advance(0.4);
    }
    EXPECT_THAT(reports, ElementsAre(100, 0, 0, 1, 2, 2, 1));
    EXPECT_EQ(view->contentOffset().x, -300);
}

TEST_F(GameWidgets, TheLitDotFollowsThePageAndASinglePageCanHide) {
    auto* dots = add(PageControlDot::create("tishi_dagoukuang.png", "tishi_dagou.png"));
    dots->setHidesForSinglePage(true);
    dots->setNumberOfPages(3);
    dots->setCurrentPage(2);
    // Page 3 does not exist among pages 0 to 2, so the lit dot stays on page 2. Its centre is at
    // 2.5 thirds of the width, which is 5/6.
    dots->setCurrentPage(3);
    EXPECT_NEAR(game.findPictures("tishi_dagou.png").at(0)->x(), dots->width() * 5 / 6, 0.01);
    dots->setNumberOfPages(1);
    EXPECT_FALSE(dots->isVisible());
}

TEST_F(GameWidgets, TheBoardSlidesEachNewTextInOnce) {
    auto* board = add(BoardLabel::create({400, 36}));
    board->setText("第一条");
    game.advance(2);
    board->setText("第二条");
    game.advance(6);
    EXPECT_NEAR(game.findText("第二条")->x(), 0, 0.01);
}

TEST_F(GameWidgets, ThePlasmaMovesAndSurvivesANewRenderer) {
    game.expectMissing("none.png");
    EXPECT_FALSE(SpritePlasma::create("none.png"));
    add(SpritePlasma::create("bg_07.png"));
    const Colour before = game.pixel({500, 300});
    EXPECT_NE(game.advance(1).pixel({500, 300}), before);
    // No time passes between this reading and the next, so a difference could only come from the
    // new renderer.
    const Colour moved = game.pixel({500, 300});
    Renderer::get().recreate();
    EXPECT_EQ(game.pixel({500, 300}), moved);
}

TEST_F(GameWidgets, MarkupColoursAndBreaksItsText) {
    // The digits of a colour are red, green, blue and alpha, so the final 80 is an alpha of 128.
    // The line break makes two rows, with 1 between them.
    auto* rich = add(RichTextEx::create("<color=FF000080>红</color>白\n下", "", 24, {400, 0}));
    EXPECT_EQ(game.findText("红")->tint(), Colour(255, 0, 0, 128));
    EXPECT_EQ(game.findText("白")->tint(), Colour::white);
    EXPECT_EQ(game.findText("白")->y(), game.findText("红")->y());
    EXPECT_EQ(rich->height(), 2 * game.findText("下")->height() + 1);
}

TEST_F(GameWidgets, MarkupBreaksWhereOneTextWouldAlsoWhereColoursMeet) {
    struct Case {
        std::string markup;
        float width;
        std::vector<std::string> rows;
    };
    // At size 20 a width of 60 holds three Chinese characters. A full stop may not begin a row, so
    // 三 goes down with it, and an opening bracket may not end one, so it goes down too. The number
    // 20000 stays whole although a colour starts inside it, and so does the emoji, which is two
    // code points.
    const std::vector<Case> cases{
        {"<color=FFFF00FF>一二三</color>。四", 60, {"一二", "三。四"}},
        {"一二（<color=FFFF00FF>三四</color>", 60, {"一二", "（三四"}},
        {"奖励20<color=FFFF00FF>000金</color>", 90, {"奖励", "20000金"}},
        {"一二<color=FF0000FF>👍🏽</color>", 60, {"一二", "👍🏽"}},
        {"一二三四五六七八九", 60, {"一二三", "四五六", "七八九"}},
    };
    for (const auto& [markup, width, rows] : cases) {
        auto* rich = add(RichTextEx::create(markup, "", 20, {width, 0}));
        EXPECT_THAT(game.textRows(*rich), testing::ElementsAreArray(rows)) << markup;
        rich->removeFromParent();
    }
}

TEST_F(GameWidgets, AnyMarkupEndsItsLayoutAtAnyWidth) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"蓝湾渔趣记", "蓝湾渔趣记"}, {"ab<", "ab"},   {"ab<color=FF", "ab"}, {"ab<color>cd=", "ab"},
        {"ab</color", "ab"},          {"<u>a", "u>a"}, {"\n\na", "a"},        {"a\xFF", "a\uFFFD"}};
    for (const auto& [markup, shown] : cases) {
        // At width 1 not even one character fits, and a negative width leaves no room at all, yet
        // the layout must end and keep all the text that is to be shown.
        for (const float width : {-5.F, 0.F, 1.F, 60.F, 1000.F}) {
            auto* rich = add(RichTextEx::create(markup, "", 24, {width, 0}), {600, 300});
            auto labels = game.findAll<Label>();
            // Rows are read from the top down. Labels of one row have the same y, and the stable
            // sort keeps them in the order in which they were found.
            std::stable_sort(labels.begin(), labels.end(), [](Node* a, Node* b) { return a->y() > b->y(); });
            std::string joined;
            for (const Label* label : labels) joined += label->text();
            EXPECT_EQ(joined, shown) << markup << " at " << width;
            // The search for labels covers the whole game, so a text left behind would be joined
            // to that of the next case.
            rich->removeFromParent();
        }
    }
}

// Width 0 is what a caller passes for text that must not wrap, and what a server sends can be long. Measuring what is
// left of the text again for every row, or every character, made such a text take seconds.
TEST_F(GameWidgets, LongTextIsMeasuredOnlyAFewTimesACharacterAtAnyWidth) {
    // The phrase has 46 bytes and 30 characters. It is added 174 times, which gives 8004 bytes and
    // 5220 characters, so a layout must stay below 52200 measurements.
    std::string text;
    while (text.size() < 8000) text += "蓝湾渔趣记, a verylongword 20000金币。";
    const auto characters = std::ssize(utf8::decode(text));
    const std::vector<std::pair<std::string, std::function<Node*(float)>>> layouts{
        {"markup",
         [&](float width) {
             return RichTextEx::create(text, "", 20, {width, 0});
         }},
        {"runs",
         [&](float width) {
             return RichText::create({{text, {.size = 20}}}, width);
         }},
        {"label", [&](float width) { return Label::create(text, {.size = 20, .width = width}); }},
    };
    for (const auto& [name, layOut] : layouts) {
        for (const float width : {0.F, 1.F, 60.F, 570.F}) {
            // The count runs on from one layout to the next, so only the difference belongs to
            // this one.
            const long before = Font::measurements();
            layOut(width);
            EXPECT_LT(Font::measurements() - before, 10 * characters) << name << " at " << width;
        }
    }
}

}  // namespace
