/*
 * Drives widgets with simulated taps, drags, flings and typing, then checks what they report and
 * what the window shows. The click handlers set by addButton and the delegate methods of Typing
 * and Tables append to one shared list of events, so a test can compare who answered and in what
 * order. Typing and Tables extend Widgets and act themselves as the delegate of a box or the data
 * source of a table. The touch positions follow from the sizes of the two pictures written in the
 * constructor and from where each widget is placed.
 */
#include <gmock/gmock.h>

#include "engine/input/SimulatedInput.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/InputBar.h"
#include "engine/widget/PageView.h"
#include "engine/widget/RichText.h"
#include "engine/widget/Slider.h"
#include "engine/widget/TableView.h"
#include "platform/render/Canvas.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Widgets : public testing::Test {
protected:
    Widgets() {
        driver.writeAsset("box.png", Image(200, 40, Colour::white).encodePng());
        driver.writeAsset("knob.png", Image(20, 20, Colour::white).encodePng());
    }

    template <class T>
    T* add(T* node, const Placement& placement) {
        return driver.scene()->add(node, placement);
    }

    Button* addButton(const std::string& name, const Placement& placement) {
        auto* button = add(Button::create("box.png"), placement);
        button->onClick([this, name] { events.push_back(name); });
        return button;
    }

    Driver driver;
    std::vector<std::string> events;
};

TEST_F(Widgets, ATapGoesToTheTopmostButtonThatCanTakeIt) {
    const Vec2 spot{300, 300};
    // Added first, this button still wins by its higher z. The other two share a z, so the one
    // added later, "middle", lies above "bottom".
    auto* top = addButton("top", {.at = spot, .z = 1});
    addButton("bottom", {.at = spot});
    auto* middle = addButton("middle", {.at = spot});

    driver.tap(spot);
    top->setVisible(false);
    driver.tap(spot);
    middle->setEnabled(false);
    // The tap reaches "bottom", the only button left both visible and enabled. The drag starts on
    // it too but is let go far outside, so it adds no second event.
    driver.tap(spot).drag(spot, {600, 600});
    EXPECT_THAT(events, ElementsAre("top", "middle", "bottom"));
}

TEST_F(Widgets, AButtonMayGoAwayInItsOwnHandlerOrUnderTheFinger) {
    auto* closing = addButton("closing", {.at = {300, 300}});
    // This handler joins the one from addButton rather than replacing it: the name is still
    // recorded although the button is removed during its own click.
    closing->onClick([](Control* sender) { sender->removeFromParent(); });
    driver.tap(closing);

    auto* vanishing = addButton("vanishing", {.at = {300, 300}});
    driver.press({300, 300});
    // Gone between press and release, the button must get neither the move nor a click, so
    // "vanishing" never appears among the events.
    vanishing->removeFromParent();
    driver.moveTo({301, 300}).release();
    EXPECT_THAT(events, ElementsAre("closing"));
}

TEST_F(Widgets, TapsLandWhereTheyLookInALetterboxedWindow) {
    Window::get().fitDesignHeight(640, 960, 1400);
    // In the small window the button's centre comes to x = 1036 / 4 = 259 and, counted from the
    // top, y = 120 + (640 - 620) / 4 = 125, which is where the mouse is pressed.
    auto* button = addButton("corner", {.at = {1036, 620}});
    Window::get().resize({284, 400});
    driver.step();
    // A quarter of the size, under a bar of 120 pixels.
    simulate::pressMouse({259, 125});
    driver.step();
    EXPECT_TRUE(button->isHighlighted());
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsRange) {
    auto* slider = add(Slider::create({"box.png", "box.png", "knob.png"}), {.at = {300, 300}});
    float reported = -1;
    slider->on(ControlEvent::valueChanged, [&] { reported = slider->value(); });
    // The track is 200 wide and centred on x = 300, so it runs from 200 to 400, and a tap at 250
    // gives (250 - 200) / 200 = 0.25. The drag to 900 lies far past the end and is held at 1.
    driver.tap(Vec2{250, 300});
    EXPECT_NEAR(reported, 0.25, 0.01);
    driver.drag({250, 300}, {900, 100});
    EXPECT_EQ(reported, 1);
}

class Typing : public Widgets, public EditBoxDelegate {
protected:
    EditBox* addBox(EditBoxStyle style = {}) {
        auto* box = add(EditBox::create("box.png", {}, std::move(style)), {.at = {300, 300}});
        box->setDelegate(this);
        return box;
    }
    // Runs when an edit is committed. An edit that is dropped leaves no event, which is how the
    // tests tell the two apart.
    void onReturn(EditBox* box) override { events.push_back(box->text()); }
};

TEST_F(Typing, EditsByCharacterWithinTheLimit) {
    // The caret steps back over the fish and the backspace takes the character before it, which
    // leaves "a🐟" with the caret between the two.
    driver.tap(addBox({.maxLength = 4})).type("a鱼🐟").key(EditKey::left).key(EditKey::backspace);
    simulate::compose("lan");
    // With "lan" still being composed, this commit does not end the edit: no event is recorded for
    // it, and the next typed character takes the place of the composition.
    driver.key(EditKey::commit);
    EXPECT_TRUE(driver.showsText("alan"));
    driver.type("蓝");
    // The line break is dropped and the paste is cut at the limit: "a蓝🐟" has three characters, an
    // emoji counting as one, so only "湾" still fits.
    simulate::paste("\n湾渔趣");
    driver.key(EditKey::commit);
    EXPECT_THAT(events, ElementsAre("a蓝湾🐟"));
    EXPECT_FALSE(driver.find<InputBar>());
}

TEST_F(Typing, EmojiShowInColourAndTheCaretStepsOverThemWhole) {
    auto* box = addBox();
    // The thumb and its skin tone are two code points but one character to the caret. Were they
    // stepped over singly, the "b" would land between them and the backspace would leave half of
    // the emoji behind.
    driver.tap(box).type("a👍🏽");
    EXPECT_GT(colourful(driver.screenshot()), 100) << "in the bar";
    driver.key(EditKey::left).type("b").key(EditKey::right).key(EditKey::backspace).type("🐟");
    driver.saveScreenshot("emoji-typed").key(EditKey::commit);
    EXPECT_THAT(events, ElementsAre("ab🐟"));
    EXPECT_GT(colourful(driver.screenshot()), 100) << "in the box";
}

TEST_F(Typing, ATapOutsideCommitsAndAPasswordIsNeverShown) {
    addButton("below", {.at = {600, 500}});
    driver.tap(addBox({.password = true})).type("secret");
    EXPECT_FALSE(driver.showsText("secret"));
    // The tap lies on the button "below", yet only "secret" is recorded: the tap that ends an edit
    // does not also click what is under it.
    driver.tap(Vec2{600, 500});
    EXPECT_THAT(events, ElementsAre("secret"));
    EXPECT_THAT(driver.texts(), ElementsAre("••••••"));
}

TEST_F(Typing, EscapeDropsTheTextAndIsNotAlsoTheBackKey) {
    struct Counting : Scene {
        void onKeyReleased(KeyCode key) override { backs += key == KeyCode::back ? 1 : 0; }
        int backs = 0;
    };
    auto* scene = make<Counting>();
    Stage::get().replaceScene(scene);
    // The new scene has to be in place before addBox, which adds to the scene the driver has at
    // that moment.
    driver.step();
    auto* box = addBox();
    box->setVisible(false);
    // Editing is started from code, and works even though the box is hidden.
    box->beginEditing();
    driver.type("x").back();
    EXPECT_EQ(scene->backs, 0);
    EXPECT_EQ(box->text(), "");
    EXPECT_THAT(events, IsEmpty());
    driver.back();
    EXPECT_EQ(scene->backs, 1);
}

TEST_F(Typing, TheBarClosesWithItsBox) {
    auto* box = addBox();
    driver.tap(box);
    box->removeFromParent();
    driver.enter("late");
    EXPECT_FALSE(driver.find<InputBar>());
    EXPECT_THAT(events, IsEmpty());
}

class Tables : public Widgets, public TableViewDataSource, public TableViewDelegate {
protected:
    struct Row : TableViewCell {
        // Counts the rows really built. A cell that is reused does not pass through here, so the
        // count shows how well the table recycles.
        explicit Row(int* made) { ++*made; }
        Label* label = add(Label::create(""), {.at = {100, 25}});
    };

    TableView* addTable(FillOrder order) {
        return add(TableView::create(this, {.size = {200, 150}, .fillOrder = order}), {.at = {100, 200}});
    }
    int numberOfCells(TableView*) override { return rows; }
    Size cellSize(TableView*, int) override { return {200, 50}; }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override {
        auto* row = table->reuseCell<Row>(&made);
        row->label->setText(std::to_string(index));
        return row;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { events.push_back(std::to_string(cell->index())); }

    // The table spans y from 200 to 350 and shows three rows of 50, so these points are the
    // middles of the first and the third row.
    const Vec2 topRow{200, 325};
    const Vec2 bottomRow{200, 225};
    int rows = 100;
    int made = 0;
};

TEST_F(Tables, OpenAtTheirTopInEitherFillOrderAndShortOnesHangFromIt) {
    auto* table = addTable(FillOrder::bottomUp);
    driver.tap(topRow);
    table->removeFromParent();
    table = addTable(FillOrder::topDown);
    driver.tap(topRow).tap(bottomRow);
    // The table learns of the new count through reloadData. The single row then hangs at the top,
    // and the tap on the empty place below it adds no event.
    rows = 1;
    table->reloadData();
    driver.tap(topRow).tap(bottomRow);
    EXPECT_THAT(events, ElementsAre("99", "0", "2", "0"));
}

TEST_F(Tables, ADragScrollsWithoutTouchingAndAFlingGlidesOnReusingCells) {
    auto* table = addTable(FillOrder::topDown);
    // A drag of 100 moves the content by two rows of 50, so rows 0 and 1 leave and 2 to 4 show.
    driver.drag(bottomRow, topRow).advance(1);
    EXPECT_THAT(driver.texts(), testing::UnorderedElementsAre("2", "3", "4"));
    driver.fling(bottomRow, topRow).advance(3);
    EXPECT_FALSE(table->cellAtIndex(6));
    // Three rows fill the view and a fourth is needed while two are cut at its edges, so four
    // cells serve the whole glide.
    EXPECT_LE(made, 4);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Tables, SpringBackFromBeyondTheirEnd) {
    auto* table = addTable(FillOrder::topDown);
    driver.press(topRow).moveTo(bottomRow);
    EXPECT_LT(table->contentOffset().y, table->minOffset().y);
    driver.release().advance(2);
    EXPECT_EQ(table->contentOffset(), table->minOffset());
}

TEST_F(Widgets, AButtonScrolledOutOfViewTakesNothing) {
    auto* view = add(ScrollView::create({200, 100}, ScrollDirection::vertical), {.at = {100, 100}});
    // Adding the button to the container moves it out of the scene. It ends up around y = 300,
    // while the view reaches only from 100 to 200.
    view->container()->add(addButton("hidden", {}), {.at = {100, 200}});
    driver.tap(Vec2{200, 300});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Widgets, PagesTurnOneAtATimeAndStopAtTheLast) {
    auto* pages = add(PageView::create({400, 200}), {.at = {500, 300}});
    for (const char* name : {"one", "two"}) pages->addPage()->add(Label::create(name), {.at = {200, 100}});
    // A slow drag of 30 on a page 400 wide is too little to turn it, so the first page settles
    // back.
    driver.drag({500, 300}, {470, 300}).advance(0.5);
    EXPECT_THAT(driver.texts(), ElementsAre("one"));
    driver.fling({600, 300}, {400, 300}).advance(0.5).fling({600, 300}, {400, 300}).advance(0.5);
    EXPECT_THAT(driver.texts(), ElementsAre("two"));
    EXPECT_EQ(pages->contentOffset(), Vec2(-400, 0));
}

TEST_F(Widgets, AnImageViewFillsItsSize) {
    add(ImageView::create("knob.png", {300, 100}), {.at = {500, 300}});
    // Centred on x = 500 and 300 wide, the picture ends at 650: the first point lies just inside
    // its corner, the second just beyond its edge.
    EXPECT_EQ(driver.pixel({640, 340}), Colour::white);
    EXPECT_NE(driver.pixel({660, 340}), Colour::white);
}

TEST_F(Widgets, RichTextFlowsAcrossRunsAndEndsAtAnyWidth) {
    const std::vector<RichText::Run> runs{{"蓝湾渔", {.size = 20}}, {"趣记\n好", {.size = 20}}};
    add(RichText::create(runs, 90), {.at = {500, 300}});
    // At 20 a character the first four take 80 of the 90, so "记" wraps, and the line break puts
    // "好" on a row of its own.
    EXPECT_THAT(driver.texts(), ElementsAre("蓝湾渔", "趣", "记", "好"));
    EXPECT_EQ(driver.findText("趣")->y(), driver.findText("蓝湾渔")->y());
    // Even where no character fits, each of the six gets its own row, and layout still comes to an
    // end.
    EXPECT_GE(RichText::create(runs, 1)->height(), 6 * 20);

    add(RichText::create({{"奖励", {.size = 20}}, {"20000金", {.size = 20}}}, 90), {.at = {200, 300}});
    EXPECT_TRUE(driver.showsText("20000金")) << "a number stays whole";
}

TEST_F(Widgets, RichTextBreaksWhereOneTextWouldAlsoWhereTwoRunsMeet) {
    struct Case {
        std::string first, second;
        float width;
        std::vector<std::string> rows;
    };
    // The rows are 60 or 90 wide and the characters about 20. A full stop may not begin a row, so
    // it draws "三" down with it; an opening bracket may not end one; a number and an emoji stay
    // whole, even where a run ends inside the number.
    const std::vector<Case> cases{
        {"一二三", "。四", 60, {"一二", "三。四"}},
        {"一二（", "三四", 60, {"一二", "（三四"}},
        {"奖励20", "000金", 90, {"奖励", "20000金"}},
        {"一二", "👍🏽", 60, {"一二", "👍🏽"}},
    };
    for (const auto& [first, second, width, rows] : cases) {
        auto* rich =
            add(RichText::create({{first, {.size = 20}}, {second, {.size = 20, .colour = {255, 255, 0}}}}, width),
                {.at = {500, 300}});
        EXPECT_EQ(driver.textRows(*rich), rows) << first << second;
        rich->removeFromParent();
    }
}

TEST_F(Widgets, EmojiAndPunctuationLookRightInEveryKindOfText) {
    const TextStyle gold{.size = 24, .colour = {255, 214, 90}, .outline = 2, .outlineColour = {60, 30, 0}};
    // The heart, the thumb, the flag and the family are each made of several code points that must
    // be drawn as one picture.
    add(Label::create("🐠小丑鱼❤️「蓝湾」👍🏽！", gold), {.at = {300, 560}});
    add(RichText::create({{"恭喜🎉你钓到了一条金枪鱼，获得", {.size = 24}},
                          {"。1234金币🪙（限时）", {.size = 24, .colour = {255, 214, 90}}},
                          {"🇨🇳👨‍👩‍👧好友来了！", {.size = 24}}},
                         300),
        {.at = {300, 400}});
    auto* box = add(EditBox::create("box.png", {}, {.colour = Colour::black}), {.at = {300, 200}});
    box->setText("昵称🐟鱼王😀");
    driver.saveScreenshot("emoji-and-punctuation");
    EXPECT_GT(colourful(driver.screenshot()), 1500);
}

}  // namespace
