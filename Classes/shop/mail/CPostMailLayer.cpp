/*
 * Shows one of the record's two mail lists in a table and turns the rows' buttons into requests to
 * the server. A tab sets `type_`, and the table's count and rows are then read from that list.
 * Claiming or deleting only sends the request and notes the mail's id. When the reply is reported,
 * the callback finds the mail's position from that id, edits the record and reloads the table.
 */
#include "shop/mail/CPostMailLayer.h"

#include "common/CommonGlobal.h"
#include "http/HttpUtils.h"
#include "shop/mail/CPostMailTableViewCell.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

constexpr int rewardTab = 0;

Mail& mailbox() {
    return *CommonGlobal::getInstance()->getMail();
}

/// Calls `use` with the list of that type.
auto withMails(int type, const auto& use) {
    // Both calls are compiled whatever the type is, so `use` has to accept either list and give a
    // matching result for each.
    return type == Mail::awardType ? use(mailbox().award_email) : use(mailbox().sys_email);
}

/// Beyond the list for a mail that is gone, which the record's edits ignore.
int positionOf(int type, int mailId) {
    return withMails(type, [mailId](const auto& mails) {
        // In a list with the ids 7, 9 and 4, id 4 gives 2 and an absent id gives 3, the list's
        // size.
        return static_cast<int>(std::ranges::find(mails, mailId, &SystemEmail::id) - mails.begin());
    });
}

}  // namespace

void CPostMailLayer::initUI() {
    CUiBaseDialog::initUI();
    table_ = panel()->add(TableView::create(this, {{700, 415}}), {.at = {35, 32}});

    auto* strip = panel()->add(Sprite::create("yj_03.png"), {.at = {panel()->width() / 2, 484}});
    auto* tabs = strip->add(ZuGameTab::create(this, {"yj_jiangli.png", "yj_xitong.png"}), {.at = strip->centre()});
    tabs->setContentSize(tabs->naturalSize());
    // Comes after `table_` is set, since `SelectChanged` uses it without a check.
    tabs->Select(rewardTab);
}

void CPostMailLayer::SelectChanged(int index) {
    type_ = index == rewardTab ? Mail::awardType : Mail::systemType;
    showAfresh();
    table_->setContentOffset(table_->minOffset());
}

void CPostMailLayer::showAfresh() {
    // Dropping the pending ids on a change of tab keeps `deletingId_` in step with `type_`, so
    // `deleteMailCallBack` never looks for an id in the other tab's list.
    selectedId_ = claimingId_ = deletingId_ = std::nullopt;
    table_->reloadData();
}

int CPostMailLayer::numberOfCells(TableView*) {
    // Runs before the count, so that the rows built next index the list as this call leaves it.
    mailbox().setMailOrder();
    return withMails(type_, [](const auto& mails) { return static_cast<int>(mails.size()); });
}

Size CPostMailLayer::cellSize(TableView*, int) {
    return CPostMailTableViewCell::size;
}

TableViewCell* CPostMailLayer::tableCellAtIndex(TableView* table, int index) {
    return withMails(type_, [&](const auto& mails) -> TableViewCell* {
        // A late reply may have shortened the list since the table counted it.
        if (index >= std::ssize(mails)) return table->reuseCell();

        auto* row = table->reuseCell<CPostMailTableViewCell>(std::bind_front(&CPostMailLayer::claim, this),
                                                             std::bind_front(&CPostMailLayer::remove, this));
        // The type of the list's elements picks the `initUI` overload. An empty `selectedId_`
        // equals no id, so then no row is selected.
        row->initUI(mails[index], mailbox().sys_time, selectedId_ == mails[index].id);
        return row;
    });
}

void CPostMailLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    const auto* row = dynamic_cast<CPostMailTableViewCell*>(cell);
    // The cast turns away the plain cell that `tableCellAtIndex` returns for an index past the
    // list. A second touch on the selected row does not reload the table.
    if (!row || selectedId_ == row->mailId()) return;
    selectedId_ = row->mailId();
    table_->reloadData();
}

void CPostMailLayer::claim(int mailId) {
    ui::waitForReplies(parent(), {HttpCommondCode::MailClaimed});
    HttpUtils::sharedHttpUtils()->getPostMailAward(mailId);
    claimingId_ = mailId;
}

void CPostMailLayer::remove(int mailId) {
    ui::waitForReplies(parent(), {HttpCommondCode::MailDeleted});
    HttpUtils::sharedHttpUtils()->deletePostMail(type_, mailId);
    deletingId_ = mailId;
}

void CPostMailLayer::getMailAwardCallBack() {
    HttpUtils::sharedHttpUtils()->getAccountSync();
    // Searches the reward list whatever `type_` is, as only reward rows have a claim button.
    if (claimingId_) mailbox().markAwardIsGetByIndex(positionOf(Mail::awardType, *claimingId_));
    showAfresh();
}

void CPostMailLayer::deleteMailCallBack() {
    if (deletingId_) mailbox().deleteEmailByIndex(type_, positionOf(type_, *deletingId_));
    showAfresh();
}
