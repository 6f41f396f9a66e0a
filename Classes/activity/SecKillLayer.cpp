/*
 * Shows a title and a message with a confirm and a close button, which both end in `buttonClick`
 * and differ only in the flag that the delegate receives.
 */
#include "activity/SecKillLayer.h"

#include "http/records/Configuration.h"

SecKillLayer* SecKillLayer::create(const Goods& offer) {
    // The price is divided by 100 as an integer, so a remainder is dropped: 1250 is shown as 12.
    const int yuan = offer.yuan / 100;
    return create(text("seckill_title", yuan), text("seckill_content", yuan, offer.coin));
}

bool SecKillLayer::init() {
    add(ui::dimmer(120));
    auto* panel = add(ui::dialogPanel({550, 330}, "bg_miaoshadikuang.png"), {.scale = 0.8F});
    ui::addBanner(panel, title_);
    ui::addCloseButton(
        panel, [this] { buttonClick(false); }, 0);
    panel->add(Sprite::create("hoard.png"), {.at = {275, 72}});
    panel->add(ui::paragraph(message_, {.size = 32, .width = 490}, 140), {.at = {275, 190}});
    panel->add(ui::wideConfirmButton([this] { buttonClick(true); }), {.at = {275, 107}, .anchor = Anchor::top});
    return true;
}

void SecKillLayer::buttonClick(bool buys) {
    if (delegate) delegate->SecKillBtnClick(this, buys);
    close();
}
