/*
 * Builds the message box in `init` and reports the answer. Each answer button carries its index as
 * its tag, and `buttonClick` reads it back to tell the delegate which one was pressed. The buttons
 * are laid out before the message, whose place depends on how high they reach.
 */
#include "ui/dialogs/CommonDialog.h"

namespace {

constexpr Size panelSize{540, 325};
constexpr float textWidth = panelSize.width - 60;
constexpr float buttonGap = 40;
/// A message of more than three lines at its own size is set smaller, so that a long word such as a web address finds
/// room on one line.
constexpr float messageHeight = 104;
/// A lone OK button sits a little higher than a row of answers.
constexpr float okBottom = 45, answersBottom = 35;

}  // namespace

CommonDialog::CommonDialog(std::string title, std::string message, Titles buttonTitles, CommonDialogDelegate* delegate)
    : title_(std::move(title)),
      message_(std::move(message)),
      buttonTitles_(std::move(buttonTitles)),
      delegate_(delegate) {}

bool CommonDialog::init() {
    add(ui::dimmer(100));
    auto* panel = add(ZuGameButton::create("bg_07.png", panelSize), {.at = ui::windowCentre()});
    // The panel is itself a button, so it would otherwise zoom under a touch.
    panel->setZoomOnTouch(false);

    closeButton_ = ui::addCloseButton(panel, {this, &CommonDialog::Close_CallBack});
    addHeading(panel);
    // `addButtons` runs first and returns the tops from which the room is measured.
    const Rect room = ui::messageRoom(*panel, addButtons(panel));
    panel->add(ui::paragraph(message_, {.size = 30, .width = textWidth}, messageHeight), {.at = room.centre()});
    return true;
}

void CommonDialog::addHeading(Node* panel) const {
    if (title_.empty()) {
        panel->add(Sprite::create("lab_tishi.png"),
                   {.at = {panelSize.width / 2, panelSize.height - 50}, .anchor = Anchor::bottom});
        return;
    }
    // One line in the middle of the title band, clear of the close button on either side.
    constexpr float titleBand = 62, besideClose = 85;
    auto* title = ui::label(title_, 30, ui::orange);
    // A height of 0 asks for one line; the width is 540 - 2 * 85 = 370.
    ui::fitToFrame(title, {panelSize.width - 2 * besideClose, 0});
    panel->add(title, {.at = {panelSize.width / 2, panelSize.height - titleBand / 2}});
}

float CommonDialog::addButtons(Node* panel) {
    if (buttonTitles_.empty()) {
        auto* ok = panel->add(answerButton(text("btn_title_confirm"), 0),
                              {.at = {panelSize.width / 2, okBottom}, .anchor = Anchor::bottom});
        return okBottom + ok->height();
    }
    const auto count = static_cast<int>(buttonTitles_.size());
    float top = 0;
    for (int index = 0; index < count; ++index) {
        auto* button = answerButton(buttonTitles_[index], index);
        // Spreads the row evenly about the panel's middle. Three buttons 160 wide stand at -200, 0
        // and 200 from it, two at -100 and 100.
        const float fromMiddle = (static_cast<float>(2 * index + 1 - count) / 2) * (button->width() + buttonGap);
        panel->add(button, {.at = {panelSize.width / 2 + fromMiddle, answersBottom}, .anchor = Anchor::bottom});
        top = std::max(top, answersBottom + button->height());
    }
    return top;
}

ZuGameButton* CommonDialog::answerButton(const std::string& title, int index) {
    auto* caption = ui::bitmapLabel("fonts/anniu_zi.fnt", title);
    auto* button = ui::button("anniu_normal.png", caption, {this, &CommonDialog::buttonClick});
    // Leaves 40 beyond the caption but never goes below the picture's width: a caption 200 wide
    // needs a button of at least 240.
    button->setContentSize({std::max(button->width(), caption->width() + 40), button->height()});
    button->setTag(index);
    return button;
}

void CommonDialog::buttonClick(Control* sender) {
    // The delegate is optional. The lone confirm button reports index 0.
    if (delegate_) delegate_->clickedButtonAtIndex(this, sender->tag());
    close();
}

std::string CommonDialog::getBtnText(int index) const {
    // Any index outside the list gives an empty string, and so does 0 for the lone confirm button,
    // whose caption is not in `buttonTitles_`.
    return index >= 0 && index < std::ssize(buttonTitles_) ? buttonTitles_[index] : "";
}

void CommonDialog::show() {
    // Does nothing while no scene is running.
    if (Scene* scene = Stage::get().runningScene()) scene->add(this, {.z = ui::z::dialog});
}
