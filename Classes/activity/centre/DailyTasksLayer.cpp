/*
 * Shows a copy of the day's tasks in a table and leads from an unfinished one to its room. The
 * table asks this layer for its rows and reports taps to it; a tap finds the task by the row's
 * index, the room by the task's id, and hands the room to the gate.
 */
#include "activity/centre/DailyTasksLayer.h"

#include <algorithm>

#include "activity/centre/TaskRow.h"
#include "common/CommonGlobal.h"
#include "lobby/rooms/RoomGate.h"

namespace {

constexpr int aboveTheList = ui::z::dialog + 10;

}  // namespace

bool DailyTasksLayer::init() {
    // The rows and the taps both index this copy, so they still agree if a later reply changes the
    // shared list.
    tasks_ = CommonGlobal::getInstance()->getGameTaskListInfo()->taskList;

    add(ui::dimmer(100));
    initFormalLayer();
    gate_ = add(RoomGate::create(aboveTheList));
    return true;
}

void DailyTasksLayer::initFormalLayer() {
    auto* panel = add(ui::dialogPanel({685, 440}));
    ui::addTitle(panel, "meirirenwu.png");
    ui::addCloseButton(panel, {this, &DailyTasksLayer::Close_CallBack});

    const Size list{TaskRow::size.width, 345};
    panel->add(TableView::create(this, {.size = list, .fillOrder = FillOrder::topDown}),
               {.at = {(panel->width() - list.width) / 2, 24}});
}

int DailyTasksLayer::numberOfCells(TableView* /*table*/) {
    return static_cast<int>(tasks_.size());
}

Size DailyTasksLayer::cellSize(TableView* /*table*/, int /*index*/) {
    return TaskRow::size;
}

TableViewCell* DailyTasksLayer::tableCellAtIndex(TableView* table, int index) {
    auto* row = table->reuseCell<TaskRow>();
    row->fill(tasks_[index]);
    return row;
}

void DailyTasksLayer::tableCellHighlighted(TableView* /*table*/, TableViewCell* cell, bool highlighted) {
    // The cast holds because `tableCellAtIndex` gives the table nothing but `TaskRow` cells.
    static_cast<TaskRow*>(cell)->setPressed(highlighted);
}

void DailyTasksLayer::tableCellTouched(TableView* /*table*/, TableViewCell* cell) {
    const GameTask& task = tasks_[cell->index()];
    if (!task.isFinished()) EnterGameRoom(task.roomId);
}

void DailyTasksLayer::EnterGameRoom(int roomId) {
    const auto& rooms = CommonGlobal::getInstance()->getGameRoomInfo().games;
    // The search runs from the back, so the last of several games with the same id wins. An
    // unknown id ends at `rend()` and enters nothing.
    const auto room = std::ranges::find(rooms.rbegin(), rooms.rend(), roomId, &Game::id);
    if (room != rooms.rend()) gate_->EnterGameRoom(*room);
}
