/*
 * Builds the frame in `initUI`, a virtual call made from `init`, so `panel()` is null until the
 * base version has run.
 */
#include "ui/dialogs/CUiBaseDialog.h"

#include "engine/io/Files.h"

namespace {

/// Beneath whatever the windows lay over their panel.
constexpr int titleZ = 1;

}  // namespace

CUiBaseDialog::CUiBaseDialog(Size panelSize, std::string titlePicture) : titlePicture_(std::move(titlePicture)) {
    // Both sides must be positive: {600, 0} is ignored whole, its width included.
    if (panelSize.width > 0 && panelSize.height > 0) Node::setContentSize(panelSize);
}

bool CUiBaseDialog::init() {
    initUI();
    return true;
}

void CUiBaseDialog::initUI() {
    add(ui::backdrop());
    panel_ = add(ui::dialogPanel(contentSize()));
    ui::addCloseButton(panel_, {this, &CUiBaseDialog::obButtonExitClicked});
    if (Files::get().exists(titlePicture_)) ui::addTitle(panel_, titlePicture_)->setZOrder(titleZ);
}
