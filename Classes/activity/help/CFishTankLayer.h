// The catalogue of the fish as a window of its own, with larger pictures than the encyclopaedia's. No screen opens it.
#pragma once

#include "ui/dialogs/CUiBaseDialog.h"

class CFishTankLayer : public CUiBaseDialog {
public:
    using CUiBaseDialog::CUiBaseDialog;

    /// The scale at which the picture fits the box with a margin. It never enlarges.
    static float getTheBestStretchingRatio(Size box, Size picture);

private:
    void initUI() override;
    void obButtonExitClicked() override { detach(); }
};
