/*
 * Draws a normal dot for each page and one selected dot on a higher layer, over the current
 * page's. A change of page moves only that dot, while a change of the count rebuilds the row.
 */
#include "ui/widgets/PageControlDot.h"

namespace {

constexpr int normalDotZ = 1;
constexpr int selectedDotZ = 2;

}  // namespace

void PageControlDot::setNumberOfPages(int pages) {
    if (pages < 0 || pages == pages_) return;
    pages_ = pages;
    // This takes out the selected dot too; selectedDot_ keeps it alive until it is placed again.
    removeAllChildren();
    setContentSize(sizeForNumberOfPages(pages));
    for (int page = 0; page < pages; ++page) placeDot(Sprite::create(normalPicture_), page, normalDotZ);
    placeDot(selectedDot_, currentPage_, selectedDotZ);
    updateVisibility();
}

void PageControlDot::setCurrentPage(int page) {
    if (page < 0 || page >= pages_) return;
    currentPage_ = page;
    placeDot(selectedDot_, page, selectedDotZ);
}

void PageControlDot::setHidesForSinglePage(bool hides) {
    hidesForSinglePage_ = hides;
    updateVisibility();
}

Size PageControlDot::sizeForNumberOfPages(int pages) const {
    return {static_cast<float>(pages) * selectedDot_->width(), selectedDot_->height()};
}

void PageControlDot::placeDot(Sprite* dot, int page, int z) {
    // With dots 20 wide, the dot of page 2 is centred at 2.5 * 20 = 50.
    add(dot, {.at = dot->contentSize().at({static_cast<float>(page) + 0.5F, 0.5F}), .z = z});
}
