// The description of a match: paragraphs of markup between divider lines, in a window that scrolls. Its scene owns it.
#pragma once

#include "engine/widget/TableView.h"
#include "ui/CommonLayer.h"

class IntroduceLayer : public CommonLayer, public TableViewDataSource {
public:
    using Paragraphs = std::vector<std::string>;

    /// Takes apart a description as the servers write it.
    static Paragraphs paragraphsOf(std::string_view description);

    static IntroduceLayer* create(std::string title, Paragraphs contents) {
        return make<IntroduceLayer>(std::move(title), std::move(contents));
    }
    IntroduceLayer(std::string title, Paragraphs contents) : title_(std::move(title)), contents_(std::move(contents)) {}
    bool init() override;

    int numberOfCells(TableView*) override { return 1; }
    Size cellSize(TableView* table, int index) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;

private:
    void buttonClick() { close(); }
    void layOutPage();
    void append(Node* part, float gap);

    std::string title_;
    Paragraphs contents_;
    /// All that the one cell shows, hanging from this node's origin.
    Retained<Node> page_{Node::create()};
    float contentHeight_ = 0;
};
