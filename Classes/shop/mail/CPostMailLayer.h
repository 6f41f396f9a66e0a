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

    // The server has agreed. Only now does the record change, so a mail never looks claimed or deleted when it is not.
    void getMailAwardCallBack();
    void deleteMailCallBack();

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
    std::optional<int> selectedId_;
    // The server's replies do not name their mail.
    std::optional<int> claimingId_;
    std::optional<int> deletingId_;
};
