/*
 * Asks the player to confirm a step with one bag item and passes the answer to a delegate.
 * ItemDialog holds the item, the frame and the order of events; the subclasses supply the question
 * and the call to the delegate.
 */
#include "shop/bag/ItemDialogs.h"

#include "shop/bag/BagCards.h"

bool ItemDialog::init() {
    if (!item_) return false;
    // Needed for OnDeleteItem, which closes the question once its item is gone.
    item_->AddObserver(this);

    add(ui::dimmer(100));
    auto* panel = add(ui::dialogPanel({540, 325}));
    ui::addTitle(panel, "lab_tishi.png");
    closeButton_ = ui::addCloseButton(panel, {this, &ItemDialog::Close_CallBack});
    // A virtual call, made here because in the base constructor it would not yet reach the
    // subclass.
    addQuestion(panel);
    return true;
}

void ItemDialog::OnDeleteItem(SkinItemDto* item) {
    if (item == item_) close();
}

void ItemDialog::confirmButtonClick() {
    tellDelegate();
    close();
}

void EnsureSaleDlg::addQuestion(Node* panel) {
    panel->add(itemShowcase(), {.at = {143, 145}})->show(item()->res);

    constexpr float lineWidth = 230;
    const auto addLine = [panel](Label* line, float y) {
        return panel->add(line, {.at = {280, y}, .anchor = Anchor::left});
    };
    ui::fitToFrame(addLine(ui::label(item()->name, 26, {190, 232, 255}), 210), {lineWidth, 0});
    addLine(ui::label(text("ensure_sale_worth", item()->sellGold), 22, ui::yellow), 165)->shrinkToFit(lineWidth);
    panel->add(ui::button("chushou.png", "chushou_01.png", {this, &EnsureSaleDlg::confirmButtonClick}),
               {.at = {280, 88}, .anchor = Anchor::left});
}

void EnsureSaleDlg::tellDelegate() {
    if (delegate) delegate->SaleItem(item());
}

void EnsureReplaceDlg::addQuestion(Node* panel) {
    // The name in use goes in twice, before and after the new one, in the order of the text's
    // placeholders.
    const std::string question = text("ensure_replace", nameInUse_, item()->name, nameInUse_);
    panel->add(ui::paragraph(question, {.size = 24, .width = 420}, 130), {.at = {270, 180}});
    panel->add(wideGreenButton("querentihuan.png", {this, &EnsureReplaceDlg::confirmButtonClick}), {.at = {270, 68}});
}

void EnsureReplaceDlg::tellDelegate() {
    if (delegate) delegate->ChangeUseItem(item());
}
