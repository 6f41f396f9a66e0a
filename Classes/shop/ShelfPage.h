// What the shop, the gift exchange and the bag have in common: a full-screen page with a title bar and a row of cards
// that scrolls sideways.
#pragma once

#include "engine/widget/TableView.h"
#include "ui/Ui.h"
#include "ui/widgets/ScrollViewButton.h"

class ZuGameTab;
class ZuGameTabDelegate;

/// A cell that is one button, the card, on which everything else stands.
class ShelfCard : public TableViewCell {
protected:
    /// A card size of zero is the picture's own.
    explicit ShelfCard(Size cellSize, Size cardSize = {});
    ScrollViewButton* card() const { return card_; }
    /// An amount that is too wide is set smaller; a name from outside keeps to the line by `ui::fitToFrame`.
    enum class Fit { shrink, cut };
    /// A line of text across the middle of the card.
    Label* addLine(Label* line, float y, Fit fit = Fit::shrink);

    static constexpr std::string_view cardPicture = "bg_08.png";

private:
    ScrollViewButton* card_;
};

class ShelfPage : public CommonLayer, public TableViewDataSource {
public:
    Size cellSize(TableView*, int) override { return cellSize_; }

protected:
    explicit ShelfPage(Size cellSize) : cellSize_(cellSize) {}

    /// The backdrop, the title bar and the page marks.
    void addFrame(std::string_view titlePicture);
    /// Under the title bar, with no tab selected yet.
    ZuGameTab* addTabs(ZuGameTabDelegate* delegate, std::vector<std::string> captionPictures);
    /// A row of this page's cards, whose middle is `drop` below that of the window.
    TableView* addShelf(float drop);

    Sprite* backdrop_ = nullptr;

private:
    Size cellSize_;
};
