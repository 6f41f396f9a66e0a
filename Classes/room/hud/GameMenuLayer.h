// The room menu, which a tab pulls out of the table's right edge. The HUD owns it; the windows that it opens belong
// to the room scene.
#pragma once

#include "common/Prelude.h"

class MyCheckBox;

class GameMenuLayer : public Layer {
public:
    static GameMenuLayer* create() { return make<GameMenuLayer>(); }
    bool init() override;

    /// Freezes the table without asking. The HUD has the button for that.
    void sendFrozen();

private:
    void addTab();
    void addPanel();
    MyCheckBox* effectsSwitch();
    void setOpen(bool open);

    void askToLeave();
    void openSettings();
    void openHelp();
    void openShop();
    void requestBag();
    void addGMLayer();

    MyCheckBox* toggleBox_ = nullptr;
};
