/*
 * Draws one prize box as a background with a halo and an icon over it, and lights it by changing
 * the background and the halo together.
 */
#include "activity/lottery/PrizeBox.h"

namespace {

constexpr std::string_view darkPicture = "turntable/bg_fangge.png", litPicture = "turntable/bg_fanggexuanzhong.png";

}  // namespace

PrizeBox::PrizeBox(const Zp_BoxData& data) {
    setPicture(darkPicture);
    halo_ = add(Sprite::create("turntable/bg_fanggewaifaguang.png"), {.at = centre(), .visible = false});
    add(Sprite::create(data.icon), {.at = centre()});
}

void PrizeBox::setLit(bool lit) {
    setPicture(lit ? litPicture : darkPicture);
    halo_->setVisible(lit);
}
