/*
 * Keeps a checked flag and the picture that goes with it in step, and flips both on a touch that
 * ends inside. The helpers place a box with its caption and hand its state to a callback.
 */
#include "ui/widgets/MyCheckBox.h"

#include "ui/Ui.h"

MyCheckBox::MyCheckBox(std::string uncheckedPicture, std::string checkedPicture)
    : ZuGameButton(uncheckedPicture, {}),
      uncheckedPicture_(std::move(uncheckedPicture)),
      checkedPicture_(std::move(checkedPicture)) {
    setZoomOnTouch(false);
}

void MyCheckBox::setChecked(bool checked) {
    checked_ = checked;
    setBackground(checked ? checkedPicture_ : uncheckedPicture_);
}

void MyCheckBox::sendActionsForControlEvents(ControlEvent event) {
    // The flip must come before the base class passes the event on, or a click handler would read
    // the old state from isChecked().
    if (event == ControlEvent::touchUpInside) setChecked(!checked_);
    ZuGameButton::sendActionsForControlEvents(event);
}

MyCheckBox* ui::addCheckBox(Node* parent, Vec2 at, std::string caption, std::function<void(bool)> onChange) {
    auto* box = parent->add(MyCheckBox::create("tishi_dagoukuang.png", "tishi_dagou.png"), {.at = at});
    box->onClick([box, onChange = std::move(onChange)] { onChange(box->isChecked()); });
    parent->add(label(std::move(caption), 30), {.at = at + Vec2{box->width() / 2, 0}, .anchor = Anchor::left});
    return box;
}

void ui::addAskAgainBox(Node* dialog, std::function<void(bool)> onChange) {
    // setChecked() runs no handler, so onChange is not told of this first tick and its owner must
    // start from true.
    addCheckBox(dialog, windowCentre() - Vec2{75, 30}, text("frozen_ask_again"), std::move(onChange))->setChecked(true);
}
