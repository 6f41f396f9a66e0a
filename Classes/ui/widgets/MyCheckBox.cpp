#include "ui/widgets/MyCheckBox.h"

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
    if (event == ControlEvent::touchUpInside) setChecked(!checked_);
    ZuGameButton::sendActionsForControlEvents(event);
}
