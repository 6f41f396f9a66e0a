// One mail in the mailbox's list. Its table owns it.
#pragma once

#include "engine/widget/TableView.h"
#include "http/records/Mail.h"
#include "ui/Ui.h"

class CPostMailTableViewCell : public TableViewCell {
public:
    static constexpr Size size{700, 109};
    /// Gets the id of the row's mail.
    using Handler = std::function<void(int mailId)>;

    CPostMailTableViewCell(Handler onClaim, Handler onDelete)
        : onClaim_(std::move(onClaim)), onDelete_(std::move(onDelete)) {}

    /// `now` is the server's clock when it listed the mail. A selected row can be deleted, once nothing is left in it.
    void initUI(const SystemEmail& mail, std::int64_t now, bool selected);
    void initUI(const AwardEmail& mail, std::int64_t now, bool selected);
    int mailId() const { return mailId_; }

private:
    void beginRow(const SystemEmail& mail, std::int64_t now, bool selected);
    void addBody(std::string content, std::string attachment, float width);
    void addClaimButton(bool claimed);
    void addDeleteButton();

    Handler onClaim_;
    Handler onDelete_;
    int mailId_ = 0;
};
