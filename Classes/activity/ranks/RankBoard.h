// A scrolling list of ranked players, and the two that the rank window owns and fills from the server.
#pragma once

#include "http/records/Ranks.h"
#include "ui/widgets/RankRow.h"

class RankBoard : public Layer, public TableViewDataSource {
public:
    int numberOfCells(TableView*) override { return static_cast<int>(rows_.size()); }
    Size cellSize(TableView*, int) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;

protected:
    explicit RankBoard(std::string valueIcon) : valueIcon_(std::move(valueIcon)) {}

    void addTable(Vec2 lowerLeft, FillOrder order);
    void show(std::vector<RankRow::Entry> rows);

private:
    std::string valueIcon_;
    std::vector<RankRow::Entry> rows_;
    TableView* table_ = nullptr;
};

class ServerRankBoard : public RankBoard {
public:
    bool init() override;

    /// The `Ranklist::type` that it shows.
    int type() const { return type_; }
    /// Keeps its rows when the data hold no list of its type.
    void reloadTable(const RankListObject& data);

protected:
    ServerRankBoard(int type, std::string valueIcon) : RankBoard(std::move(valueIcon)), type_(type) {}

private:
    int type_;
};

class WealthLayer : public ServerRankBoard {
public:
    static WealthLayer* create() { return make<WealthLayer>(); }
    WealthLayer() : ServerRankBoard(Ranklist::wealth, "ico_gold_yubi.png") {}
};

class LevelLayer : public ServerRankBoard {
public:
    static LevelLayer* create() { return make<LevelLayer>(); }
    LevelLayer() : ServerRankBoard(Ranklist::level, "dengji_lv.png") {}
};
