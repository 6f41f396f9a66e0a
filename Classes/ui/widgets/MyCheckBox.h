// A button that flips between two pictures. Its click handlers see the new state.
#pragma once

#include "ui/widgets/ZuGameButton.h"

class MyCheckBox : public ZuGameButton {
public:
    static MyCheckBox* create(std::string uncheckedPicture, std::string checkedPicture) {
        return make<MyCheckBox>(std::move(uncheckedPicture), std::move(checkedPicture));
    }
    MyCheckBox(std::string uncheckedPicture, std::string checkedPicture);

    bool isChecked() const { return checked_; }
    /// Tells no handler.
    void setChecked(bool checked);

    void sendActionsForControlEvents(ControlEvent event) override;

private:
    std::string uncheckedPicture_;
    std::string checkedPicture_;
    bool checked_ = false;
};

namespace ui {

/// The usual box with its caption to the right. The handler is told the new state.
MyCheckBox* addCheckBox(Node* parent, Vec2 at, std::string caption, std::function<void(bool)> onChange);
/// The ticked "ask every time" box, under the one-line question of a `CommonDialog`.
void addAskAgainBox(Node* dialog, std::function<void(bool)> onChange);

}  // namespace ui
