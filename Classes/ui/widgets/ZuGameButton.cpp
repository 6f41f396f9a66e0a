/*
 * Plays the click sound only when the base button has accepted the touch.
 */
#include "ui/widgets/ZuGameButton.h"

#include "Utils/AudioManager.h"

bool ZuGameButton::onTouchBegan(const Touch& touch) {
    if (!Button::onTouchBegan(touch)) return false;
    AudioManager::getInstance()->playSound("audio/Button.mp3");
    return true;
}
