/*
 * Builds a panel that waits just beyond the window's right edge, and slides the whole layer to the
 * left to bring it in. The check box on the tab holds the open state. The box, the wide
 * transparent button over it and the shop item all go through setOpen(), which keeps the box's
 * picture and the layer's position in step.
 */
#include "room/hud/GameMenuLayer.h"

#include "Utils/SocketUtil/FishSocketUtil.h"
#include "activity/help/CHelpLayer.h"
#include "engine/io/Store.h"
#include "http/HttpUtils.h"
#include "lobby/CSettingLayer.h"
#include "room/hud/GMLayer.h"
#include "room/scene/FishGameScene.h"
#include "shop/mall/MallLayer.h"
#include "ui/waiting/HttpLoadingLayer.h"
#include "ui/widgets/MyCheckBox.h"

namespace {

// The width is also the distance that the layer slides, and the offset that addGMLayer() uses to
// undo that slide.
constexpr Size panelSize{130, 480};
constexpr float itemPitch = 74;

}  // namespace

bool GameMenuLayer::init() {
    addTab();
    addPanel();
    return true;
}

void GameMenuLayer::addTab() {
    add(Sprite::create("menu_tab.png"), {.at = windowSize().at(Anchor::right), .anchor = Anchor::right});
    toggleBox_ = add(MyCheckBox::create("ico_fanye.png", "ico_fanye_01.png"),
                     {.at = windowSize().at(Anchor::right), .anchor = Anchor::right});
    // The box has flipped itself by now, so its own state is the one to follow. The wide button
    // below leaves the box as it was and asks for the opposite.
    toggleBox_->onClick([this] { setOpen(toggleBox_->isChecked()); });
    // The tab alone is too slim for a finger.
    toggleBox_->add(ZuGameButton::create("transparent.png", {74, 156}), {.at = toggleBox_->centre()})->onClick([this] {
        setOpen(!toggleBox_->isChecked());
    });
}

void GameMenuLayer::addPanel() {
    auto* panel = add(ui::panel("bg_artillery_09.png", panelSize),
                      {.at = windowSize().at(Anchor::right), .anchor = Anchor::left});
    // A finger that misses a button must not spend gold on a shot.
    panel->setTouchMode(TouchMode::swallow);

    const std::array<Node*, 6> items{ui::button("btn_normal_common_01.png", {this, &GameMenuLayer::askToLeave}),
                                     ui::button("btn_normal_common_02.png", {this, &GameMenuLayer::openSettings}),
                                     ui::button("btn_normal_common_03.png", {this, &GameMenuLayer::openHelp}),
                                     ui::button("btn_normal_common_04.png", {this, &GameMenuLayer::openShop}),
                                     ui::button("btn_normal_common_06.png", {this, &GameMenuLayer::requestBag}),
                                     effectsSwitch()};
    // Centres the column on the panel: six items span five pitches, 370, so the first stands 185
    // from the centre and the last 185 on the other side.
    Vec2 at = panel->centre() + Vec2{0, itemPitch * (items.size() - 1) / 2};
    for (Node* item : items) {
        panel->add(item, {.at = at});
        at.y -= itemPitch;
    }
    // The loop moved only at.y, so at.x is still the panel's middle; -40 puts this button outside
    // the panel.
    panel->add(ui::button("btn_normal_common_04.png", {this, &GameMenuLayer::addGMLayer}),
               {.at = {at.x, -40}, .visible = FishGameData::getInstance()->basics["GM"] != 0});
}

MyCheckBox* GameMenuLayer::effectsSwitch() {
    auto* box = MyCheckBox::create("btn_normal_common_07.png", "btn_normal_common_08.png");
    box->setChecked(Store::get().getBool(showEffectKey));
    box->onClick([box] { Store::get().save(showEffectKey, box->isChecked()); });
    return box;
}

// The targets are absolute, -130 for open and 0 for closed, so a call in mid-slide or a repeated
// one still ends in the right place. The old slide is stopped first, or two moves would pull at
// the layer at once.
void GameMenuLayer::setOpen(bool open) {
    toggleBox_->setChecked(open);
    stopAllActions();
    run(act::moveTo(0.2F, {open ? -panelSize.width : 0, 0}));
}

void GameMenuLayer::askToLeave() {
    ancestor<FishGameScene>()->showExitDialog(text("game_exit_msg"), BackKey::closes);
}

void GameMenuLayer::openSettings() {
    ui::openModal(CSettingLayer::create());
}

void GameMenuLayer::openHelp() {
    ui::openModal(CHelpLayer::create());
}

void GameMenuLayer::openShop() {
    MallLayer::open();
    // The other items leave the menu as it stands.
    setOpen(false);
}

/// The room scene opens the bag when the reply comes.
void GameMenuLayer::requestBag() {
    HttpUtils::sharedHttpUtils()->QueryPackage();
    ui::waitForReplies(Stage::get().runningScene(), {HttpCommondCode::Bag});
}

void GameMenuLayer::addGMLayer() {
    // The open menu stands shifted by its panel, and the console is to cover the window.
    add(GMLayer::create(), {.at = {panelSize.width, 0}});
}

void GameMenuLayer::sendFrozen() {
    FishSocketUtil::getInstance()->frozenScreen(0);
}
