/*
 * Shows a scrolling table with one line of text for an order, or a picture in its place when there
 * are no orders. The list is copied when the layer is constructed, so `init` can already tell
 * whether it is empty. The table asks the layer for its cells, and `describe` turns an order into
 * the text of a cell.
 */
#include "activity/help/CRechargeOrderLayer.h"

#include "Utils/Formatting.h"
#include "ui/Ui.h"

namespace {

constexpr Size lineSize{630, 40};

// Status 3 is success and 6 is failure; 1, 2, 4 and 5 count as still in progress. Anything else,
// such as 0 or 7, gives an empty text, so the line ends after its caption.
std::string statusText(int status) {
    constexpr int firstStep = 1, delivered = 3, failed = 6;
    if (status == delivered) return text("help_order_status_success");
    if (status == failed) return text("help_order_status_fail");
    return status >= firstStep && status < failed ? text("help_order_status_processing") : "";
}

std::string describe(const _tagUserOrder& order) {
    // The price is stored in hundredths of the unit shown: 600 is printed as 6.
    return formatted("%s%lld   %s%s%s%d%s   %s%s", text("help_order_number"), order.order_no, text("help_order_time"),
                     easy_datetimeStr(order.create_time / 1000), text("help_order_price"), order.yuan / 100,
                     text("unit_yuan"), text("help_order_status"), statusText(order.status));
}

class OrderLine : public TableViewCell {
public:
    OrderLine() {
        add(ui::panel("xiahuaxian.png", {lineSize.width, 2}), {.anchor = Anchor::bottomLeft});
        label_ = add(ui::label("", 18), {.at = {10, lineSize.height / 2}, .anchor = Anchor::left});
        label_->shrinkToFit(lineSize.width - 20);
    }

    // Returns the line itself so that `tableCellAtIndex` can fill a cell and hand it over in one
    // expression. The label is all that differs between orders, so a reused line needs no other
    // reset.
    OrderLine* fill(const _tagUserOrder& order) {
        label_->setText(describe(order));
        logLine("%s", label_->text());
        return this;
    }

private:
    Label* label_ = nullptr;
};

}  // namespace

bool CRechargeOrderLayer::init() {
    auto* frame = add(ui::dialogPanel({705, 400}));
    ui::addTitle(frame, "orders_title.png");
    auto* well = frame->add(ui::panel("zanwudingdan_di.png", {655, 285}), {.at = frame->centre() - Vec2{0, 27}});
    ui::addCloseButton(frame, {this, &CRechargeOrderLayer::obButtonExitClicked});
    if (orders_.empty()) well->add(Sprite::create("zanwudingdan_zi.png"), {.at = well->centre()});
    // The table is added even when it has no lines; the picture above then stands alone in the
    // well.
    well->add(TableView::create(this, {.size = {lineSize.width, 250}, .fillOrder = FillOrder::topDown}),
              {.at = {12, 25}});
    return true;
}

Size CRechargeOrderLayer::cellSize(TableView*, int) {
    return lineSize;
}

TableViewCell* CRechargeOrderLayer::tableCellAtIndex(TableView* table, int index) {
    return table->reuseCell<OrderLine>()->fill(orders_[index]);
}
