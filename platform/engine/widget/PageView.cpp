/*
 * Lays pages side by side in the scroll container and ends each drag with a tween to one page,
 * which replaces the glide that the base class has just begun. Pages are counted as the
 * container's children, so whatever else is added there counts as one.
 */
#include "engine/widget/PageView.h"

#include <algorithm>

namespace engine {

PageView::PageView(Size size) : ScrollView(size, ScrollDirection::horizontal) {
    Node::setAnchorPoint(Anchor::centre);
    setPlacedByAnchor(true);
}

Node* PageView::addPage() {
    const float left = width() * static_cast<float>(pageCount());
    auto* page = container()->add(Node::create(), {.at = {left, 0}});
    page->setContentSize(contentSize());
    setScrollSize({left + width(), height()});
    return page;
}

void PageView::scrollToPage(int page, float duration) {
    currentPage_ = std::clamp(page, 0, std::max(0, pageCount() - 1));
    const Vec2 offset{-width() * static_cast<float>(currentPage_), 0};
    scrollTo(offset, duration);
    if (duration <= 0) setContentOffset(offset);
    onPageTurned.emit(currentPage_);
}

void PageView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    const float turnDistance = width() * 0.15F;
    const float travel = toLocal(touch.location).x - toLocal(touch.start).x;
    // At a width of 400, a travel of -70 turns forward and one of -50 falls back.
    scrollToPage(currentPage_ + (travel < -turnDistance ? 1 : 0) - (travel > turnDistance ? 1 : 0));
}

}  // namespace engine
