/*
 * Remembers where the table stood when a touch began, snaps to that page or a neighbour when the
 * touch ends, and reports the page once the snap's time is over.
 */
#include "ui/widgets/PageTableView.h"

#include <algorithm>

namespace {

constexpr float turnFraction = 0.15F;
constexpr float snapSeconds = 0.3F;

}  // namespace

void PageTableView::setDelegate(PageTableViewDelegate* delegate) {
    TableView::setDelegate(delegate);
    pageDelegate_ = delegate;
}

bool PageTableView::onTouchBegan(const Touch& touch) {
    offsetAtTouch_ = contentOffset();
    return TableView::onTouchBegan(touch);
}

void PageTableView::onTouchEnded(const Touch& touch) {
    TableView::onTouchEnded(touch);
    const int pages = dataSource() ? dataSource()->numberOfCells(this) : 0;
    const float pageWidth = pages > 0 ? dataSource()->cellSize(this, 0).width : 0;
    if (pageWidth <= 0 || !isVisible()) return;

    const float turn = (touch.start.x - touch.location.x) / pageWidth;
    const int step = turn > turnFraction ? 1 : turn < -turnFraction ? -1 : 0;
    // Counting from the offset at the touch, not from the dragged one, limits a drag to one page.
    // With pages 400 wide and an offset of -800, a drag of 80 to the left is a turn of 0.2, so
    // page 2 becomes page 3 if there is one.
    currentPage_ = std::clamp(static_cast<int>(-offsetAtTouch_.x / pageWidth) + step, 0, pages - 1);
    scrollTo({-static_cast<float>(currentPage_) * pageWidth, offsetAtTouch_.y}, snapSeconds);
    scheduleOnce(&PageTableView::pageTableViewScrollEnd, snapSeconds);
}

void PageTableView::pageTableViewScrollEnd() {
    if (pageDelegate_) pageDelegate_->pageTableViewPageChanged(this, currentPage_);
}
