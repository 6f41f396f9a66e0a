// A scrolling row or column of cells, of which only those in view exist. Cells that leave are reused.
#pragma once

#include <map>

#include "engine/widget/ScrollView.h"

namespace engine {

class TableView;

/// Has its origin at the lower left of its place in the table.
class TableViewCell : public Node {
public:
    static TableViewCell* create() { return make<TableViewCell>(); }
    int index() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCells(TableView* table) = 0;
    virtual Size cellSize(TableView* table, int index) = 0;
    /// Usually `table->reuseCell<MyCell>()`, filled for the index.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlighted(TableView*, TableViewCell*, bool /*highlighted*/) {}
    virtual void scrollViewDidScroll(ScrollView*) {}
};

enum class FillOrder { bottomUp, topDown };

struct TableLayout {
    Size size;
    /// Anything but horizontal makes a column.
    ScrollDirection direction = ScrollDirection::vertical;
    FillOrder fillOrder = FillOrder::bottomUp;
};

class TableView : public ScrollView {
public:
    /// Asks the source for its cells at once. A source that is a `TableViewDelegate` too becomes the delegate.
    static TableView* create(TableViewDataSource* source, const TableLayout& layout) {
        return make<TableView>(source, layout);
    }
    TableView(TableViewDataSource* source, const TableLayout& layout);
    bool init() override;

    TableViewDataSource* dataSource() const { return source_; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }

    /// Asks for every cell in view again, keeping the scroll position where it can.
    void reloadData();
    /// Null for a cell that is out of view.
    TableViewCell* cellAtIndex(int index) const;

    /// An idle cell of that class, or else a new one made from the arguments. Actions are held while a cell is idle
    /// and go on when it returns, so a refill stops those that it starts again.
    template <class Cell = TableViewCell, class... Args>
    Cell* reuseCell(Args&&... args) {
        TableViewCell* idle = takeIdleCell(typeid(Cell));
        return idle ? static_cast<Cell*>(idle) : make<Cell>(std::forward<Args>(args)...);
    }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onScrolled() override;

private:
    bool isRow() const { return direction() == ScrollDirection::horizontal; }
    int cellCount() const { return static_cast<int>(edges_.size()) - 1; }
    /// How far a point of the container is from the start of the first cell.
    float distanceAlong(Vec2 point) const;
    Vec2 originOf(int index) const;
    TableViewCell* takeIdleCell(const std::type_info& type);
    void retireCellsOutside(int first, int end);
    void showCellsInView();
    TableViewCell* releaseTouchedCell();

    Weak<TableViewDataSource> source_;
    Weak<TableViewDelegate> delegate_;
    FillOrder fillOrder_;
    /// Where each cell starts, and last where the table ends.
    std::vector<float> edges_{0};
    std::map<int, Retained<TableViewCell>> shown_;
    std::vector<Retained<TableViewCell>> idle_;
    std::optional<int> touchedIndex_;
};

}  // namespace engine
