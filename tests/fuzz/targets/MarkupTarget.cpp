// The first line is a width, a font size and a height, and "draw" at its end draws the result. The rest is a text, for
// all that lays text out or takes it apart; rich text takes each "|" as the start of a run in the next style, so that
// lines break across runs.
#include "Classes/support/TestGame.h"
#include "Utils/StringNode.h"
#include "Utils/StringUtil.h"
#include "Utils/TextUtils.h"
#include "Utils/WideString.h"
#include "engine/widget/RichText.h"
#include "fuzz/targets/FuzzTarget.h"
#include "fuzz/targets/Playing.h"
#include "http/Secrets.h"
#include "lobby/rooms/OpeningTimes.h"
#include "ui/Ui.h"
#include "ui/widgets/RichTextEx.h"

namespace {

/// Longer ones only take longer.
constexpr std::size_t longestText = 400;

void takeApart(const std::string& text, int count) {
    StringNode::getCharLength(StringNode::StringSub(text, count));
    wstrToUtf8(utf8toWStr(text));
    TextUtils::split(text, ",");
    StringUtil::getColor3BWithString(text);
    StringUtil::compareVersion(text, "1.5-3");
    StringUtil::DecodeURL(text);
    checkTime(0, PraseTimes(text));
    maskedUrl(text);
    if (StringUtil::DecodeURL(StringUtil::EncodeURL(text)) != text)
        throw std::logic_error{"a URL's encoding lost bytes"};
}

/// Styles that differ in what moves a line break: the size, and an outline.
std::vector<RichText::Run> runsOf(std::string_view text, float size) {
    std::vector<RichText::Run> runs;
    while (!text.empty()) {
        const bool odd = runs.size() % 2 == 1;
        runs.push_back({std::string{takeUntil(text, '|')},
                        {.size = odd ? std::round(size * 1.5F) : size,
                         .colour = odd ? Colour{255, 255, 0} : Colour::white,
                         .outline = odd ? 1.F : 0.F}});
    }
    return runs;
}

class MarkupTarget : public FuzzTarget, TestGame {
public:
    MarkupTarget() : TestGame({.window = fuzzWindow}) { stopWatching(); }

    void run(std::string_view input) override {
        std::string_view numbers = takeUntil(input, '\n');
        const bool draws = numbers.ends_with("draw");
        const float width = takeNumber(numbers, 0, 2000);
        const float size = std::round(takeNumber(numbers, 10, 40));
        const float height = takeNumber(numbers, 0, 1000);
        const std::string text{input.substr(0, longestText)};

        takeApart(text, static_cast<int>(width));
        scene()->add(RichTextEx::create(text, "", size, {width, 0}));
        scene()->add(RichText::create(runsOf(text, size), width));
        scene()->add(Label::create(text, {.size = size, .width = width, .align = Align::centre, .outline = 1}));
        scene()->add(Label::create(text, {.font = "fonts/lab_zi.fnt"}))->shrinkToFit(width);
        scene()->add(Label::create(text, {.size = size}))->cutToFit(width);
        scene()->add(Label::create(text, {.size = size, .width = width}))->cutToHeight(height);
        scene()->add(ui::paragraph(text, {.size = size, .width = width}, height));
        if (draws) engine().draw();
        scene()->removeAllChildren();
        step();
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> FuzzTarget::markup() {
    return std::make_unique<MarkupTarget>();
}
