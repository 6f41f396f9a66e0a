// The list of the day's tasks, as the server last sent it. A tap on an unfinished one leads to its room. Its scene
// owns it.
#pragma once

#include "engine/widget/TableView.h"
#include "http/records/Rewards.h"
#include "ui/Ui.h"

class RoomGate;

class DailyTasksLayer : public CommonLayer, public TableViewDataSource, public TableViewDelegate {
public:
    static DailyTasksLayer* create() { return make<DailyTasksLayer>(); }
    bool init() override;

    /// Does nothing for a room that the lobby does not have.
    void EnterGameRoom(int roomId);

    int numberOfCells(TableView* table) override;
    Size cellSize(TableView* table, int index) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    void tableCellHighlighted(TableView* table, TableViewCell* cell, bool highlighted) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

private:
    /// The panel and its list.
    void initFormalLayer();
    void Close_CallBack() { close(); }

    std::vector<GameTask> tasks_;
    RoomGate* gate_ = nullptr;
};
