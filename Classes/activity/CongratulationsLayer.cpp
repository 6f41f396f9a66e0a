/*
 * Shows one message on a panel, plays the gift sound while the popup is being built, and reports
 * OK to an optional delegate.
 */
#include "activity/CongratulationsLayer.h"

#include "Utils/AudioManager.h"

bool CongratulationsLayer::init() {
    add(ui::dimmer(120));
    auto* panel = add(ui::dialogPanel({500, 300}, "bg_14.png"));
    panel->add(Sprite::create("gongxini_biaoti.png"), {.at = {250, 320}});
    panel->add(Sprite::create("hoard.png"), {.at = {250, 60}, .scale = 0.88F});
    panel->add(ui::paragraph(message_, {.size = 28, .width = 440, .colour = ui::yellow}, 116), {.at = {250, 172}});
    panel->add(ui::button("anniu_press.png", "btn_queding_01.png", {this, &CongratulationsLayer::buttonClick}),
               {.at = {250, 90}, .anchor = Anchor::top});

    AudioManager::getInstance()->playSound("audio/Effect/Gift.mp3");
    return true;
}

void CongratulationsLayer::buttonClick() {
    // The popup passes itself to the delegate, so `close()` has to come after the call.
    if (delegate) delegate->confirmBtnClick(this);
    close();
}
