/*
 * Lays out an account of captioned gold rows and a button that leads out of the room. init()
 * builds everything once through addEntry, and settleMentReact looks up the tree for the room when
 * the button is pressed.
 */
#include "room/windows/CashSettlementLayer.h"

#include "Utils/TextUtils.h"
#include "room/scene/FishGameScene.h"

namespace {

// The caption ends at 280 and the amount starts at 325, so longer texts grow away from the coin at
// 300.
void addEntry(Node* frame, std::string_view captionKey, float y) {
    const std::string caption = TextUtils::getInstance()->getLocalString("configs/gameword.txt", captionKey);
    frame->add(ui::label(caption, 28, {90, 232, 255}), {.at = {280, y}, .anchor = Anchor::right});
    frame->add(Sprite::create("ico_gold_yubi.png"), {.at = {300, y}, .scale = 0.5F});
    frame->add(ui::label("99999999", 28, {255, 200, 0}), {.at = {325, y}, .anchor = Anchor::left});
}

}  // namespace

bool CashSettlementLayer::init() {
    auto* frame = add(ui::dialogPanel({600, 500}));
    ui::addCloseButton(frame, {this, &CashSettlementLayer::closeBtnReact}, 0);
    ui::addTitle(frame, "lab_01.png");

    addEntry(frame, "bullet_gold", 370);
    addEntry(frame, "fish_gold", 305);
    frame->add(Sprite::create("bg_common_05.png"), {.at = frame->centre()});
    addEntry(frame, "total_gold", 195);
    frame->add(
        ui::button("btn_common_green_normal.png", "btn_common_get.png", {this, &CashSettlementLayer::settleMentReact}),
        {.at = {300, 85}});
    return true;
}

void CashSettlementLayer::settleMentReact() {
    // Without a FishGameScene above it, the press does nothing.
    if (auto* room = ancestor<FishGameScene>()) room->returnToLobby();
}
