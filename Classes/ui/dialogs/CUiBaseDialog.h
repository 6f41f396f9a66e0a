// The frame of the larger windows: the backdrop, a panel, its title picture and a close button.
// A subclass names its size and title, and fills `panel()` in `initUI` after calling this one's.
#pragma once

#include "ui/Ui.h"

class CUiBaseDialog : public CommonLayer {
public:
    /// A size that is not positive fills the window. A title picture that does not exist is left out.
    CUiBaseDialog(Size panelSize, std::string titlePicture);
    bool init() override;

    float getBgWidth() const { return width(); }
    float getBgHeight() const { return height(); }

protected:
    virtual void initUI();
    /// The close button.
    virtual void obButtonExitClicked() { close(); }

    NineSlice* panel() const { return panel_; }

private:
    std::string titlePicture_;
    NineSlice* panel_ = nullptr;
};
