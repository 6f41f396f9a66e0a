// A horizontal table of one cell per page, which snaps to a whole page after every drag.
#pragma once

#include "common/Prelude.h"
#include "engine/widget/TableView.h"

class PageTableView;

class PageTableViewDelegate : public TableViewDelegate {
public:
    /// When the snap has ended, even on the page that it started from.
    virtual void pageTableViewPageChanged(PageTableView* view, int page) = 0;
};

class PageTableView : public TableView {
public:
    static PageTableView* create(TableViewDataSource* source, Size size) { return make<PageTableView>(source, size); }
    PageTableView(TableViewDataSource* source, Size size) : TableView(source, {size, ScrollDirection::horizontal}) {}

    void setDelegate(PageTableViewDelegate* delegate);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    void pageTableViewScrollEnd();

    Vec2 offsetAtTouch_;
    int currentPage_ = 0;
    Weak<PageTableViewDelegate> pageDelegate_;
};
