/*
 * Lays out a message box and answers its two buttons. The OK button is placed before the message,
 * because the message's frame is measured from that button's top edge.
 */
#include "ui/dialogs/CMessageLayer.h"

bool CMessageLayer::init() {
    auto* panel = add(ui::dialogPanel({540, 325}));
    ui::addTitle(panel, "lab_tishi.png", 10);
    auto* ok =
        panel->add(ui::button("anniu_normal.png", "btn_queding_01.png", {this, &CMessageLayer::obButtonOKClicked}),
                   {.at = panel->contentSize().at({0.5, 0.25}), .z = ui::z::content});
    const Rect room = ui::messageRoom(*panel, ok->y() + ok->height() / 2);
    panel->add(ui::paragraph(message_, {.size = 21, .width = 480}, room.size.height),
               {.at = room.centre(), .z = ui::z::content});
    ui::addCloseButton(panel, {this, &CMessageLayer::obButtonExitClicked});
    return true;
}

void CMessageLayer::obButtonOKClicked() {
    // Runs while the window is still open; with no callback, OK just closes.
    if (onOk_) onOk_();
    close();
}
