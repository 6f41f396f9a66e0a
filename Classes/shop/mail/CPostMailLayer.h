// The mailbox, with a tab of reward mails and one of system mails. The lobby opens it once the mail has been loaded,
// owns it, and tells it of the server's answers.
#pragma once

#include "engine/widget/TableView.h"
#include "http/records/Mail.h"
#include "ui/dialogs/CUiBaseDialog.h"
#include "ui/widgets/ZuGameTab.h"

class CPostMailLayer : public CUiBaseDialog,
                       public TableViewDataSource,
                       public TableViewDelegate,
                       public ZuGameTabDelegate {
public:
    static CPostMailLayer* create() { return make<CPostMailLayer>(); }
    CPostMailLayer() : CUiBaseDialog({770, 580}, "youjian.png") {}

    void getMailAwardCallBack();
    void deleteMailCallBack() { showAfresh(); }

    void SelectChanged(int index) override;
    int numberOfCells(TableView* table) override;
    Size cellSize(TableView* table, int index) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

private:
    void initUI() override;
    void showAfresh();
    void claim(int mailId);
    void remove(int mailId);

    TableView* table_ = nullptr;
    int type_ = Mail::awardType;
    /// Mails go by their ids: a claim or a deletion moves them in the record before the rows follow.
    std::optional<int> selectedId_;
};
