/*
 * Hangs the paragraphs and dividers on one page node, then shows that page as the only cell of a
 * scrolling table. The page is laid out before the table is made, because the cell's size is the
 * height that append() has added up.
 */
#include "room/match/IntroduceLayer.h"

#include "Utils/StringUtil.h"
#include "room/match/FestivePanel.h"
#include "ui/widgets/RichTextEx.h"

namespace {

constexpr float contentWidth = 570;
constexpr float fontSize = 24;
/// Above and below a divider.
constexpr float spacing = 10;

}  // namespace

IntroduceLayer::Paragraphs IntroduceLayer::paragraphsOf(std::string_view description) {
    return StringUtil::split(description, "\n|\n");
}

bool IntroduceLayer::init() {
    layOutPage();
    auto* panel = addFestivePanel(this, {650, 500}, title_, {this, &IntroduceLayer::buttonClick});
    panel->add(TableView::create(this, {.size = {contentWidth, 405}, .fillOrder = FillOrder::topDown}),
               {.at = {40, 32}});
    return true;
}

void IntroduceLayer::layOutPage() {
    for (const std::string& paragraph : contents_) {
        logLine("--%s", paragraph);
        // Compares addresses and not texts, so a later paragraph that reads like the first still
        // gets its divider.
        if (&paragraph != &contents_.front()) {
            append(ui::panel("fengexian.png", {contentWidth, pictureSize("fengexian.png").height}), spacing);
        }
        // The page scrolls, so a paragraph from the server may be as long as it likes; tabs show as spaces.
        append(RichTextEx::create(ui::controlsAsSpaces(paragraph, ui::Breaks::keep), "", fontSize, {contentWidth, 0}),
               0);
    }
}

// The gap counts on both sides: after 100 of content, a part 4 high with a gap of 10 starts at
// -110, and the height becomes 124.
void IntroduceLayer::append(Node* part, float gap) {
    page_->add(part, {.at = {0, -contentHeight_ - gap}, .anchor = Anchor::topLeft});
    contentHeight_ += part->height() + 2 * gap;
}

Size IntroduceLayer::cellSize(TableView*, int) {
    return {contentWidth, contentHeight_};
}

TableViewCell* IntroduceLayer::tableCellAtIndex(TableView* table, int) {
    auto* cell = table->reuseCell();
    // The page hangs downwards from its origin, so the origin goes to the cell's top edge.
    if (page_->parent() != cell) cell->add(page_.get(), {.at = {0, contentHeight_}});
    return cell;
}
