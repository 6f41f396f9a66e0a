/*
 * Draws the rebate popup from the two amounts given at creation, each on a line of its own, with
 * buttons that share a picture to Weibo or WeChat Moments.
 */
#include "lobby/vip/RestitutionLayer.h"

namespace {

/// A red that can be read on the navy panel.
constexpr Colour coral{255, 128, 110};

void addAmountLine(Node* panel, std::string_view captionKey, std::int64_t gold, float y) {
    float x = 110;
    // Each piece starts where the one before ended, plus 5, so the line adapts to the length of
    // the words and numbers. A caption 100 wide at 110 puts the amount at 215.
    const auto append = [&](std::string words, Colour colour) {
        x += panel->add(ui::label(std::move(words), 26, colour), {.at = {x, y}, .anchor = Anchor::left})->width() + 5;
    };
    append(text(captionKey), ui::yellow);
    append(std::to_string(gold), coral);
    append(text("fish_coin"), ui::yellow);
}

}  // namespace

bool RestitutionLayer::init() {
    add(ui::dimmer(120));
    auto* panel = add(ui::dialogPanel({510, 323}, "bg_14.png"), {.scale = 0.8F});
    panel->add(Sprite::create("efc_bg_intermediate.png"), {.at = {255, 343}});
    ui::addCloseButton(panel, {this, &RestitutionLayer::CloseClick}, 0);
    addAmountLine(panel, "vip_today_reward_coin", today_, 211);
    addAmountLine(panel, "vip_surplus_reward_coin", remaining_, 161);
    // ShareClick is static, so the buttons keep no pointer to this popup.
    panel->add(sharing::button(sharing::Platform::sinaWeibo, ShareClick), {.at = {200, 81}});
    panel->add(sharing::button(sharing::Platform::weChatMoments, ShareClick), {.at = {310, 81}});
    return true;
}

void RestitutionLayer::ShareClick(sharing::Platform platform) {
    sharing::shareScreen(platform, "vip_restitution_share.png");
}
