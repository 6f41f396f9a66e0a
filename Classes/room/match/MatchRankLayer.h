// The standings of the running match. The room scene owns the window, and refreshes it for as long as it is open.
#pragma once

#include "engine/widget/TableView.h"
#include "http/records/Ranks.h"
#include "ui/CommonLayer.h"

class MatchRankLayer : public CommonLayer, public TableViewDataSource {
public:
    static MatchRankLayer* create(std::vector<MatchRank> rows) { return make<MatchRankLayer>(std::move(rows)); }
    explicit MatchRankLayer(std::vector<MatchRank> rows) : rankList_(std::move(rows)) {}
    bool init() override;

    /// The table stays where the player has scrolled it.
    void RefreshData(std::vector<MatchRank> rows);

    int numberOfCells(TableView*) override { return static_cast<int>(rankList_.size()); }
    Size cellSize(TableView* table, int index) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;

private:
    void Close_CallBack() { close(); }
    static void Refresh_CallBack();

    std::vector<MatchRank> rankList_;
    TableView* tableView_ = nullptr;
};
