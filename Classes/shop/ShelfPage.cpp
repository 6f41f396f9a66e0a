/*
 * Supplies the building blocks from which a page puts itself together: frame, tabs and a sideways
 * shelf of cards. The page is its shelf's data source, and the one cell size given to it also sets
 * the shelf's height.
 */
#include "shop/ShelfPage.h"

#include "ui/widgets/ZuGameTab.h"

namespace {

constexpr float shelfMargin = 52;

/// Cards that are too few to fill it stand in the middle of the page.
class Shelf : public TableView {
public:
    using TableView::TableView;

private:
    // Runs after the base class. In a shelf 1000 wide, cards 400 wide together move it 300 to the
    // right of the margin; wider rows give a negative difference, which max turns into 0.
    void onScrolled() override {
        TableView::onScrolled();
        setPosition({shelfMargin + std::max(0.F, width() - container()->width()) / 2, y()});
    }
};

}  // namespace

ShelfCard::ShelfCard(Size cellSize, Size cardSize)
    : card_(add(ScrollViewButton::create(cardPicture, cardSize), {.at = cellSize.centre()})) {}

Label* ShelfCard::addLine(Label* line, float y, Fit fit) {
    const float room = card_->width() - 36;
    if (fit == Fit::cut) {
        ui::fitToFrame(line, {room, 0});
    } else {
        line->shrinkToFit(room);
    }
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
    const Size size{width() - 2 * shelfMargin, cellSize_.height};
    auto* shelf = add(make<Shelf>(this, TableLayout{size, ScrollDirection::horizontal}));
    shelf->setPosition({shelf->x(), (height() - size.height) / 2 - drop});
    return shelf;
}
