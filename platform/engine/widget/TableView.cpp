/*
 * Keeps nodes only for the cells in view: the source supplies those that scroll in, and those that
 * leave wait in idle_ to be reused. edges_ holds the running sum of the cell sizes, in which
 * binary searches turn distances into indexes. reloadData rebuilds it, and setScrollSize then
 * fills the view by way of onScrolled. A touch remembers an index, not a cell, as cells can be
 * retired while the finger is down.
 */
#include "engine/widget/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(TableViewDataSource* source, const TableLayout& layout)
    : ScrollView(layout.size, layout.direction), source_(source), fillOrder_(layout.fillOrder) {}

bool TableView::init() {
    reloadData();
    // Only now, so that nobody hears of a table that they have not been handed yet.
    delegate_ = dynamic_cast<TableViewDelegate*>(source_.get());
    return true;
}

void TableView::reloadData() {
    // An empty range retires every cell, so that the source fills each one anew.
    retireCellsOutside(0, 0);
    touchedIndex_.reset();
    edges_ = {0};
    for (int i = 0, count = source_ ? source_->numberOfCells(this) : 0; i < count; ++i) {
        const Size size = source_->cellSize(this, i);
        // Negative sizes count as zero, since the searches need sorted edges. Heights of 50, 80
        // and 30 give 0, 50, 130, 160.
        edges_.push_back(edges_.back() + std::max(0.F, isRow() ? size.width : size.height));
    }
    setScrollSize(isRow() ? Size{edges_.back(), height()} : Size{width(), edges_.back()});
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.get();
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    const float distance = distanceAlong(container()->toLocal(touch.location));
    // With those edges, a distance of 60 finds cell 1. Before the first cell it gives -1 and past
    // the last the cell count, for which cellAtIndex returns null.
    touchedIndex_ = static_cast<int>(std::upper_bound(edges_.begin(), edges_.end(), distance) - edges_.begin()) - 1;
    TableViewCell* cell = cellAtIndex(*touchedIndex_);
    if (cell && delegate_) delegate_->tableCellHighlighted(this, cell, true);
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // Forgets the touched index as well, so a drag does not end as a tap.
    if (wasDragged()) releaseTouchedCell();
}

void TableView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    TableViewCell* cell = releaseTouchedCell();
    if (cell && delegate_ && containsWorldPoint(touch.location)) delegate_->tableCellTouched(this, cell);
}

void TableView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    releaseTouchedCell();
}

void TableView::onScrolled() {
    showCellsInView();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

float TableView::distanceAlong(Vec2 point) const {
    if (isRow()) return point.x;
    return fillOrder_ == FillOrder::topDown ? edges_.back() - point.y : point.y;
}

Vec2 TableView::originOf(int index) const {
    if (isRow()) return {edges_[index], 0};
    // From the top down, a cell's lower edge is where the next one starts: cell 1 lies at 160 -
    // 130 = 30.
    return {0, fillOrder_ == FillOrder::topDown ? edges_.back() - edges_[index + 1] : edges_[index]};
}

TableViewCell* TableView::takeIdleCell(const std::type_info& type) {
    const auto found =
        std::find_if(idle_.begin(), idle_.end(), [&](const Node* cell) { return typeid(*cell) == type; });
    if (found == idle_.end()) return nullptr;
    TableViewCell* cell = *found;
    // Comes before the erase, which lets go of the reference in idle_.
    cell->keepUntilFrameEnd();
    idle_.erase(found);
    return cell;
}

void TableView::retireCellsOutside(int first, int end) {
    std::erase_if(shown_, [&](const auto& entry) {
        if (entry.first >= first && entry.first < end) return false;
        entry.second->detach();
        idle_.push_back(entry.second);
        return true;
    });
}

void TableView::showCellsInView() {
    const Vec2 lowerLeft = -contentOffset();
    // Sorted because distances run against y when the table fills from the top.
    const auto [from, to] = std::minmax({distanceAlong(lowerLeft), distanceAlong(lowerLeft + Vec2{width(), height()})});
    const auto first = static_cast<int>(std::upper_bound(edges_.begin() + 1, edges_.end(), from) - edges_.begin()) - 1;
    const auto end = static_cast<int>(std::lower_bound(edges_.begin(), edges_.end() - 1, to) - edges_.begin());
    // Retires first, so that the source can reuse those cells in the loop below. A view from 60 to
    // 120 gives first 1 and end 2, which is cell 1 alone.
    retireCellsOutside(first, end);

    for (int index = first; index < std::min(end, cellCount()) && source_; ++index) {
        if (shown_.contains(index)) continue;
        TableViewCell* cell = source_->tableCellAtIndex(this, index);
        if (!cell) continue;
        cell->index_ = index;
        shown_[index] = container()->add(cell, {.at = originOf(index)});
    }

    // A source that never reuses its cells must not make them pile up.
    const std::size_t worthKeeping = shown_.size() + 2;
    if (idle_.size() > worthKeeping) idle_.resize(worthKeeping);
}

TableViewCell* TableView::releaseTouchedCell() {
    // The index is cleared before the delegate is called, so a second release does nothing.
    TableViewCell* cell = touchedIndex_ ? cellAtIndex(*std::exchange(touchedIndex_, std::nullopt)) : nullptr;
    if (cell && delegate_) delegate_->tableCellHighlighted(this, cell, false);
    return cell;
}

}  // namespace engine
