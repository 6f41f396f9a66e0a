// The login scene's page for a name and a password, with the names that have logged in on this device in a drop-down
// list. It also leads to the guest login and to the registration.
#pragma once

#include "engine/widget/TableView.h"
#include "lobby/login/LoginPage.h"

class AccountLoginLayer : public LoginPage,
                          public EditBoxDelegate,
                          public TableViewDataSource,
                          public TableViewDelegate {
public:
    static AccountLoginLayer* create(LoginAndRegistScene* scene) { return make<AccountLoginLayer>(scene); }
    explicit AccountLoginLayer(LoginAndRegistScene* scene);
    bool init() override;

    /// Nothing while the box holds three bytes or fewer.
    std::optional<std::string> getLoginName() const;
    std::optional<std::string> getLoginPwd() const;

private:
    void addForm();
    void addButtons();
    void onReturn(EditBox* box) override;

    void onButtonShowUserName();
    void closeHistory();
    int numberOfCells(TableView*) override { return static_cast<int>(history_.size()); }
    Size cellSize(TableView*, int) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    void tableCellTouched(TableView*, TableViewCell* cell) override;

    std::vector<std::string> history_;
    Node* nameRow_ = nullptr;
    EditBox* name_ = nullptr;
    EditBox* password_ = nullptr;
    /// Null while it is closed.
    Node* historyList_ = nullptr;
};
