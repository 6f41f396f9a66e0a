// One daily task in the list: its picture, progress, rewards and description. The table owns it.
#pragma once

#include "engine/widget/TableView.h"
#include "ui/Ui.h"

struct GameTask;

class TaskRow : public TableViewCell {
public:
    static constexpr Size size{630, 110};

    TaskRow();
    void fill(const GameTask& task);
    void setPressed(bool pressed) { plate_->setScale(pressed ? 0.98F : 1); }

private:
    void showRewards(const GameTask& task);

    Node* plate_;
    Sprite* icon_;
    Label* progress_;
    Node* rewards_;
    Label* description_ = nullptr;
};
