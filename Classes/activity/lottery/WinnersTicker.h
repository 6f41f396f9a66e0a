// Everybody's recent wins, two lines at a time. More than four of them roll upwards for ever. The lottery's board
// owns it. A record is "nickname prize"; a long nickname is cut short so that the prize is always read whole.
#pragma once

#include "engine/scene/ClipBox.h"
#include "ui/Ui.h"

class WinnersTicker : public ClipBox {
public:
    static WinnersTicker* create(std::vector<std::string> records) { return make<WinnersTicker>(std::move(records)); }
    explicit WinnersTicker(std::vector<std::string> records);

private:
    void layerMove();
    void resetRecordPos();
    void showRecords();

    std::vector<std::string> records_;
    /// The record on the top line.
    std::size_t first_ = 0;
    /// Carries the lines in view and, below them, those that come next.
    Node* roll_;
    struct Line {
        Node* row;
        Label* winner;
        Label* prize;
    };
    void show(const Line& line, std::string_view record);

    std::vector<Line> lines_;
};
