/*
 * Builds the settings window with one slider for the music and one for the effects. Each slider
 * starts at the stored volume and then passes every change straight to the audio manager, so there
 * is nothing to confirm on closing.
 */
#include "lobby/CSettingLayer.h"

#include "Utils/AudioManager.h"
#include "engine/widget/Slider.h"
#include "lobby/FishLobbyScene.h"

void CSettingLayer::initUI() {
    CUiBaseDialog::initUI();
    const AudioManager* audio = AudioManager::getInstance();
    addSlider(Volume::music, "ico_yinyue.png", height() / 2 + 15, audio->getBackgroundVolumn());
    addSlider(Volume::effects, "ico_yinliang.png", height() / 2 - 70, audio->getSoundEffectVolumn());
}

void CSettingLayer::obButtonExitClicked() {
    // Absent when the window was opened outside the lobby. In the lobby, this brings back the bars
    // and the room list.
    if (auto* lobby = ancestor<FishLobbyScene>()) lobby->setLobbyLayerVisible(true);
    close();
}

void CSettingLayer::addSlider(Volume volume, std::string_view icon, float y, float value) {
    panel()->add(Sprite::create(icon), {.at = {width() / 6 - 10, y}});
    auto* slider = panel()->add(Slider::create({"huadongtiao_01.png", "huadongtiao_02.png", "huadongtiao_03.png"}),
                                {.at = {width() / 2 + 30, y}});
    // Set before the handler is attached, so showing the stored volume does not store it again.
    slider->setValue(value);
    // The slider keeps this handler itself, so the plain pointer is used only by the slider it
    // points to.
    slider->on(ControlEvent::valueChanged, [volume, slider] { valueChanged(volume, slider->value()); });
}

void CSettingLayer::valueChanged(Volume volume, float value) {
    if (volume == Volume::music) {
        logLine("Vol Upper slider value = %.00f", value);
        AudioManager::getInstance()->setBackgroundVolume(value);
    } else {
        logLine("Effect Upper slider value = %.00f", value);
        AudioManager::getInstance()->setSoundVolume(value);
    }
}
