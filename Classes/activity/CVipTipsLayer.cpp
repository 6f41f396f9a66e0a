/*
 * Builds a small panel with two configured texts and a button that opens the VIP group's page,
 * whose address comes from the settings, and then closes the popup.
 */
#include "activity/CVipTipsLayer.h"

#include "Utils/bridge/BridgeUtils.h"

bool CVipTipsLayer::init() {
    auto* panel = add(ui::dialogPanel({500, 300}, "bg_miaoshadikuang.png"));
    ui::addBanner(panel, text("default_dialog_title"), ui::BannerGlow::still);
    ui::addCloseButton(panel, {this, &CVipTipsLayer::Close_CallBack});
    // The panel is 500 wide, so x = 250 puts each part on its middle line.
    panel->add(ui::paragraph(text("tips_vip"), {.size = 23, .width = 430}, 70), {.at = {250, 200}});
    panel->add(ui::label(text("tips_QQ_num"), 23, ui::yellow), {.at = {250, 140}});
    panel->add(ui::button("chushou.png", "btn_wenxintishi.png", {this, &CVipTipsLayer::onButtonJoinUsClicked}),
               {.at = {250, 68}});
    return true;
}

void CVipTipsLayer::onButtonJoinUsClicked() {
    BridgeUtils::getInstance()->showWebView(setting("vip_group_url"));
    close();
}
