/*
 * Writes the level page as one long sheet inside a scroll view: an introduction, the column heads,
 * then a row for each level. The height is not known beforehand, so the parts are placed downwards
 * from 0 at negative heights, and each helper returns the top of the next part. When all is
 * written, the last value gives the height, and the sheet is lifted by it.
 */
#include "activity/help/CyclopediaPages.h"

#include "common/config/ExpModelConfig.h"
#include "ui/Ui.h"

namespace {

constexpr Size pageSize{560, 445};
constexpr float margin = 24;
constexpr float gap = 20;
constexpr float levelPitch = 40;
constexpr Colour cyan{33, 255, 255};

// Head and numbers of a column share one `x`, so they stay aligned when it changes.
struct Column {
    const char* headKey;
    float x;
    Colour colour;
};
constexpr Column levelColumn{"level_cyclopedia_level", 140, cyan};
constexpr Column expColumn{"level_cyclopedia_exp", 270, {35, 255, 8}};
constexpr Column goldColumn{"level_cyclopedia_golden", 410, {216, 201, 21}};

Label* heading(std::string_view key) {
    return ui::bitmapLabel("fonts/lab_ziti_lanse.fnt", text(key));
}

}  // namespace

bool LevelCyclopediaLayer::init() {
    add(ui::panel("zanwudingdan_di.png", pageSize), {.anchor = Anchor::bottomLeft});
    // The view is 16 lower than the page and starts 8 up, which keeps the text off the frame at
    // both ends.
    auto* view =
        add(ScrollView::create({pageSize.width, pageSize.height - 16}, ScrollDirection::vertical), {.at = {0, 8}});
    sheet_ = view->container()->add(Node::create());

    ExpModelConfig levels;
    levels.init();
    float top = addColumnHeads(addIntroduction(-gap));
    for (const ExpModel& level : levels.getExpModelList()) top = addLevel(top, level);

    // `top` is now minus the height written. If it is -900, the sheet's origin goes to 900 and its
    // lowest row ends at 0, inside a scroll area 900 high.
    sheet_->setPosition({0, -top});
    view->setScrollSize({pageSize.width, -top});
    return true;
}

float LevelCyclopediaLayer::addIntroduction(float top) {
    for (Label* part :
         {Label::create(text("level_cyclopedia1"), {.size = 18, .width = pageSize.width - 2 * margin, .colour = cyan}),
          heading("level_cyclopedia2")}) {
        sheet_->add(part, {.at = {margin, top}, .anchor = Anchor::topLeft});
        // The height depends on how the text wraps, so it is read from the label: a part 60 high
        // that starts at -20 puts the next at -100.
        top -= part->height() + gap;
    }
    return top;
}

float LevelCyclopediaLayer::addColumnHeads(float top) {
    for (const Column& column : {levelColumn, expColumn, goldColumn}) {
        sheet_->add(heading(column.headKey), {.at = {column.x, top}, .anchor = Anchor::top});
    }
    return top - levelPitch;
}

// A row takes 40: from a top of -200 the numbers stand at -220, the rule lies at -240, and -240 is
// returned as the next top.
float LevelCyclopediaLayer::addLevel(float top, const ExpModel& level) {
    const auto addNumber = [&](const Column& column, std::int64_t number) {
        sheet_->add(ui::label(std::to_string(number), 18, column.colour), {.at = {column.x, top - levelPitch / 2}});
    };
    addNumber(levelColumn, level.level);
    addNumber(expColumn, level.exp);
    addNumber(goldColumn, level.golden);
    sheet_->add(ui::panel("lab_hengxian.png", {371, 2}),
                {.at = {pageSize.width / 2, top - levelPitch}, .anchor = Anchor::bottom});
    return top - levelPitch;
}
