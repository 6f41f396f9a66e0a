#include "shop/ShelfPage.h"

#include "ui/widgets/ZuGameTab.h"

ShelfCard::ShelfCard(Size cellSize, Size cardSize)
    : card_(add(ScrollViewButton::create(cardPicture, cardSize), {.at = cellSize.centre()})) {}

Label* ShelfCard::addLine(Label* line, float y) {
    line->shrinkToFit(card_->width() - 36);
    return card_->add(line, {.at = {card_->width() / 2, y}});
}

void ShelfPage::addFrame(std::string_view titlePicture) {
    backdrop_ = add(ui::bubblingBackdrop());
    ui::addTitleBar(this, titlePicture, {this, &ShelfPage::close});
    ui::addPageMarks(this);
}

ZuGameTab* ShelfPage::addTabs(ZuGameTabDelegate* delegate, std::vector<std::string> captionPictures) {
    auto* tabs = add(ZuGameTab::create(delegate, std::move(captionPictures)), {.at = {width() / 2, height() - 93}});
    tabs->setContentSize(tabs->naturalSize());
    return tabs;
}

TableView* ShelfPage::addShelf(float drop) {
    constexpr float margin = 52;
    const Size size{width() - 2 * margin, cellSize_.height};
    return add(TableView::create(this, {size, ScrollDirection::horizontal}),
               {.at = {margin, (height() - size.height) / 2 - drop}});
}
