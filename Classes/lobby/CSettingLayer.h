// The settings: the volumes of the music and of the effects, which are stored as their sliders move.
// The login scene, the lobby and the room menu open it.
#pragma once

#include "ui/dialogs/CUiBaseDialog.h"

class CSettingLayer : public CUiBaseDialog {
public:
    static CSettingLayer* create() { return make<CSettingLayer>(); }
    CSettingLayer() : CUiBaseDialog({580, 310}, "lab_shezhi.png") {}

private:
    enum class Volume { music, effects };

    void initUI() override;
    void obButtonExitClicked() override;
    void addSlider(Volume volume, std::string_view icon, float y, float value);
    static void valueChanged(Volume volume, float value);
};
