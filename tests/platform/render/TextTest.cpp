/*
 * Sets labels in Chinese, Latin and emoji and judges them by their measured size and by the pixels
 * they leave on screen. Exact shapes depend on the installed fonts, so most checks use bounds, or
 * compare one label with another that should come out the same. Fitting is a lasting setting of a
 * label: the tests choose a limit once and then change the text, which has to be laid out again
 * under the same limit.
 */
#include "engine/core/Utf8.h"
#include "engine/render/Window.h"
#include "engine/text/Fonts.h"
#include "engine/text/Label.h"
#include "engine/text/Wrapping.h"
#include "platform/render/Canvas.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

using Text = Canvas;

// The first character is one flat stroke and the second one upright stroke, so a placeholder box,
// about as wide as it is tall, would fail both.
TEST_F(Text, ChineseIsDrawnWithItsOwnStrokes) {
    auto* label = show(Label::create("一", {.size = 40}));
    EXPECT_EQ(label->width(), 40);
    EXPECT_GT(ink().size.width, 30);
    EXPECT_LT(ink().size.height, 7);
    EXPECT_NEAR(ink().centre().y, 100, 5);

    label->setText("丨");
    EXPECT_LT(ink().size.width, 7);
    EXPECT_GT(ink().size.height, 30);
}

TEST_F(Text, WrapsByTheRulesOfChineseAndKeepsLatinWordsWhole) {
    // Each row holds the text and then its lines. At size 20 a box of 85 takes four Chinese
    // characters. A closing mark may not start a line, so in the second row 四 moves down with its
    // full stop although it would fit; an opening bracket may not end one and moves down too. A
    // run with no place to break, such as the eleven zeros, is split where the box is full.
    const std::vector<std::vector<std::string>> cases{
        {"一二三四五六", "一二三四", "五六"},
        {"一二三四。五", "一二三", "四。五"},
        {"一二三！”四", "一二", "三！”四"},
        {"一二三（四）", "一二三", "（四）"},
        {"一二三10000金", "一二三", "10000金"},
        {"gold   fishes", "gold", "fishes"},
        {"00000000000", "0000000", "0000"},
        {"一\n\n二", "一", "", "二"},
        {"一二三四」五", "一二三", "四」五"},
        {"一二三「四五", "一二三", "「四五"},
        // Emoji are a character and a quarter wide, and one picture may take several code points.
        {"一二三👍🏽", "一二三", "👍🏽"},
        {"一二🇨🇳🇨🇳", "一二", "🇨🇳", "🇨🇳"},
        {"一👨‍👩‍👧", "一", "👨‍👩‍👧"},
    };
    const Font font{{.size = 20}};
    for (const auto& expected : cases) {
        const std::u32string text = utf8::decode(expected[0]);
        std::vector<std::string> lines{expected[0]};
        for (const auto line : wrap(text, font, 85)) lines.push_back(utf8::encode(line));
        EXPECT_EQ(lines, expected);
    }
    // Each line has to take at least one character or wrapping would never finish, so here the
    // full stop does start a line.
    EXPECT_EQ(wrap(U"一。", font, 1).size(), 2) << "a box narrower than a character still ends";
}

TEST_F(Text, IsAlignedInItsBoxAndShrinksToFit) {
    auto* label = show(Label::create("国", {.size = 20, .width = 160, .height = 160}));
    // The box spans 20 to 180, so a 20-pixel letter at its top left is centred near (30, 170), a
    // little lower because the line is taller than the letter.
    EXPECT_LT(glm::distance(ink().centre(), Vec2{30, 168}), 3);

    label->setStyle(
        {.size = 20, .width = 160, .height = 160, .align = Align::right, .verticalAlign = VerticalAlign::bottom});
    EXPECT_LT(glm::distance(ink().centre(), Vec2{170, 32}), 3);

    label->setStyle({.size = 20});
    label->shrinkToFit(60);
    // Six letters of 20 make 120, so they are set at half size to fill the 60.
    label->setText("国国国国国国");
    EXPECT_EQ(label->width(), 60);
    EXPECT_NEAR(ink().size.width, 60, 2);
}

TEST_F(Text, CutsALongLineShortWithAnEllipsisAtItsOwnSize) {
    auto* label = show(Label::create("国国", {.size = 20}));
    const float height = ink().size.height;
    label->cutToFit(70);
    EXPECT_EQ(label->width(), 40) << "a line that fits is left whole";

    label->setText("国国国国国国");
    // The label still reports the full text; only what is drawn is cut.
    EXPECT_EQ(label->text(), "国国国国国国");
    EXPECT_LE(label->width(), 70);
    EXPECT_GT(label->width(), 50);
    EXPECT_NEAR(ink().size.height, height, 1) << "not shrunk";
    EXPECT_EQ(label->width(), Label::create("国国\u2026", {.size = 20})->width());

    label->cutToFit(200);
    // Each run of control characters and line separators collapses into one space, as the
    // comparison with two plain spaces shows.
    label->setText("国\r\n\t国\x7F\u2028国");
    EXPECT_NEAR(ink().size.height, height, 1) << "one line";
    EXPECT_EQ(label->width(), Label::create("国 国 国", {.size = 20})->width());
}

TEST_F(Text, KeepsTheWrappedLinesThatFitAndCutsTheLastShort) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "国";
    auto* label = show(Label::create(text, {.size = 20, .width = 200}), {.at = {100, 100}, .anchor = Anchor::bottom});
    // Forty letters of 20 in a width of 200 wrap to four lines, too tall for 75. The label stands
    // on y = 100, so its ink may not rise above 175.
    label->cutToHeight(75);
    EXPECT_EQ(label->text(), text);
    EXPECT_LE(label->height(), 75);
    EXPECT_LE(ink().top(), 175);
    EXPECT_GT(ink().size.height, 40) << "as many lines as fit";
    EXPECT_EQ(label->width(), 200);

    label->cutToHeight(1);
    EXPECT_EQ(label->height(), Label::create("国", {.size = 20})->height()) << "at least one line";
}

TEST_F(Text, AFramedTextIsSetSmallerOnlyDownToItsSmallestSizeAndThenCut) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "国";
    auto* label = show(Label::create(text, {.size = 24}), {.at = {100, 100}});
    // At 24 eight letters fit across 200, so thirty need four lines, at least 96 high and too tall
    // for 80. Ninety letters at 16 still need eight lines, so the later text is cut as well.
    label->fitInto({200, 80}, 16);
    EXPECT_LT(label->fontSize(), 24) << "set smaller to keep it whole";
    EXPECT_LE(label->height(), 80);
    EXPECT_EQ(label->text(), text);

    label->setText(text + text + text);
    EXPECT_EQ(label->fontSize(), 16) << "no smaller than that";
    EXPECT_LE(label->height(), 80);
    EXPECT_LE(ink().size.height, 80);

    label->setText("国 国\n国");
    const float spaced = ink().size.width;
    label->setText("国\t国\n国");
    // Each text starts again from the size in the style, not from the 16 that the last one ended
    // with.
    EXPECT_EQ(label->fontSize(), 24);
    EXPECT_EQ(label->height(), 2 * Label::create("国", {.size = 24})->height()) << "the line break is kept";
    EXPECT_NEAR(ink().size.width, spaced, 1) << "the tab shows as a space";

    auto* line = Label::create(text, {.size = 24});
    // A height of 0 asks for a single line, which is cut to the width without being set smaller.
    line->fitInto({60, 0}, 16);
    EXPECT_EQ(line->fontSize(), 24) << "one line keeps its size";
    EXPECT_LE(line->width(), 60);
    EXPECT_EQ(line->height(), Label::create("国", {.size = 24})->height());
}

TEST_F(Text, AnOutlineSurroundsTheLettersWithoutCoveringThem) {
    auto* label = show(Label::create("国国", {.size = 40, .colour = yellow}));
    const long filled = count(yellow);
    const float width = ink().size.width;

    label->setStyle({.size = 40, .colour = yellow, .outline = 10, .outlineColour = blue});
    // The letters stand side by side, so an outline drawn letter by letter would run over its
    // neighbour. An unchanged count shows that the outlines lie beneath all the letters.
    EXPECT_EQ(count(yellow), filled);
    EXPECT_NEAR(ink().size.width, width + 20, 2);
}

TEST_F(Text, IsSharpInALargeWindow) {
    Window::get().fitDesignHeight(200, 200, 200);
    Window::get().resize({600, 600});
    // The window shows the scene at three times its size, so size 12 must be drawn from letters
    // made at 36, not from enlarged ones. The odd position falls between pixels at both scales,
    // and equal counts need the letters to land on whole pixels.
    auto* label = show(Label::create("国", {.size = 12}), {.at = {100.1, 100.1}});
    const long magnified = count(white);

    Window::get().resize({200, 200});
    label->setStyle({.size = 36});
    EXPECT_GT(magnified, 100);
    EXPECT_EQ(magnified, count(white));
}

TEST_F(Text, ABitmapFontBorrowsWhatItLacksInItsOwnColour) {
    writeImage("fonts/blocks.png", Image{16, 16, green});
    writeAsset("fonts/blocks.fnt",
               "info face=\"blocks\" size=30\ncommon lineHeight=36 base=28\npage id=0 file=\"blocks.png\"\n"
               "char id=49 x=0 y=0 width=10 height=16 xoffset=1 yoffset=4 xadvance=12\n"
               "char id=50 x=9 y=9 width=2147483647 height=99 xadvance=12\n");
    // Three advances of 12 give 36, so the label spans 82 to 118. The ones start at 83 and 95,
    // each 10 wide, which makes 22 of ink. Their tops lie 4 below 118, at 114, and they reach down
    // to 98. The 2 lies outside its image, so it keeps its advance but draws nothing.
    auto* label = show(Label::create("112", {.font = "fonts/blocks.fnt"}));
    EXPECT_EQ(label->contentSize(), Size(36, 36));
    EXPECT_EQ(ink(), (Rect{{83, 98}, {22, 16}}));

    label->setText("国");
    EXPECT_GT(count(green), 100);
}

TEST_F(Text, BadFontsAndBadBytesStillShowTheText) {
    for (const std::string font : {"bad.fnt", "bad.ttf"}) {
        writeAsset(font, "common lineHeight=-5\nchar id=");
        expectMissing(font);
        auto* label = show(Label::create("一", {.font = font, .size = 40}));
        EXPECT_GT(ink().size.width, 30);
        label->removeFromParent();
    }
    // Each stray byte of a broken sequence becomes a replacement character of its own, and the
    // good character after it survives.
    EXPECT_EQ(Label::create("一\xE4\xB8二")->width(), Label::create("一\uFFFD\uFFFD二")->width());
}

TEST_F(Text, EverNewCharactersNeitherFillThePageNorHarmThoseOnScreen) {
    show(Label::create("鱼", {.colour = red}), {.z = 1})->setPosition({100, 100});
    const long before = count(red);
    auto* passing = show(Label::create("", {.size = 500}));
    // Ninety letters of 500 by 500 come to 22.5 million pixels, more than a page of 4096 by 4096
    // holds, so old ones must make way. Drawing in each round makes sure every letter really gets
    // used, while the red one must keep its place.
    for (char32_t point = U'国'; point < U'国' + 90; ++point) {
        passing->setText(utf8::encode({&point, 1}));
        step().engine().draw();
    }
    EXPECT_EQ(count(red), before);
    EXPECT_EQ(Renderer::get().drawCalls(), 1);
}

TEST_F(Text, EmojiAreDrawnInTheirOwnColoursToTheHeightOfTheLine) {
    auto* label = show(Label::create("🐟", {.size = 40}));
    const Image plain = screenshot();
    EXPECT_GT(colourful(plain), 300);
    EXPECT_NEAR(label->width(), 50, 1) << "as wide as its picture at the size of the letters";
    const Rect fish = ink();
    EXPECT_GT(fish.size.height, 30);
    EXPECT_GE(fish.bottom(), 100 - label->height() / 2);
    EXPECT_LE(fish.top(), 100 + label->height() / 2);

    label->setStyle({.size = 40, .colour = red});
    label->setColour(blue);
    EXPECT_TRUE(std::ranges::equal(screenshot().pixels(), plain.pixels())) << "neither colour tints it";
}

TEST_F(Text, SelectorsJoinersAndTagsOfEmojiTakeNoRoom) {
    // Joined emoji are measured as their pictures side by side, so the family is as wide as three
    // people and the joiners add nothing.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"❤️", "❤"},
        {"👨‍👩‍👧", "👨👩👧"},
        {"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", "🏴"}};
    for (const auto& [sequence, pictures] : cases) {
        EXPECT_EQ(Label::create(sequence)->width(), Label::create(pictures)->width()) << sequence;
    }
}

/// A system with the usual fonts but none of colour emoji.
class WithoutEmoji {
protected:
    WithoutEmoji() {
        home_.write("no-emoji.conf", R"(<fontconfig><include>/etc/fonts/fonts.conf</include><selectfont><rejectfont>
            <pattern><patelt name="family"><string>Noto Color Emoji</string></patelt></pattern>
            </rejectfont></selectfont></fontconfig>)");
        // Set only after the file is written, since fonts are looked up through this variable.
        setenv("FONTCONFIG_FILE", (home_.path() / "no-emoji.conf").c_str(), 1);
    }
    ~WithoutEmoji() { unsetenv("FONTCONFIG_FILE"); }

private:
    // Destroyed after the destructor's body has run, so the variable is unset before the file it
    // names goes away.
    TempDirectory home_;
};

// The order of the bases matters: WithoutEmoji is built first and destroyed last, so the variable
// is set before the canvas starts and stays set until it is gone.
class TextWithoutEmoji : public WithoutEmoji, public Text {};

TEST_F(TextWithoutEmoji, EmojiStillTakeTheirPlace) {
    EXPECT_FALSE(Fonts::get().emoji());
    auto* label = show(Label::create("🐟", {.size = 40}));
    EXPECT_GT(label->width(), 0);
    EXPECT_GT(ink().size.width, 10);
    // The fish still leaves ink, but from a letter-like glyph in the label's plain colour.
    EXPECT_EQ(colourful(screenshot()), 0);
}

}  // namespace
}  // namespace engine
