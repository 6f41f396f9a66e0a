/*
 * Builds both notices from one shared panel: pictures where they exist, and a row of buttons that
 * close it. The notice after a payment adds a check box, whose state is stored per player and
 * decides whether `showUnlessDeclined` puts the notice on the scene again.
 */
#include "activity/VipNotices.h"

#include <algorithm>

#include "common/CommonGlobal.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "ui/widgets/MyCheckBox.h"

namespace {

bool hasPicture(std::string_view name) {
    return !name.empty() && Files::get().exists(name);
}

std::string declinedKey() {
    // The player's id is part of the key, so players who share a device keep separate answers:
    // player 42 has "42VIP_IS_NO_ASK_JOIN".
    return formatted("%ldVIP_IS_NO_ASK_JOIN", CommonGlobal::getInstance()->getLoginProt().player_id);
}

}  // namespace

PictureNotice::PictureNotice(std::string titlePicture, std::string contentPicture, const Titles& buttonTitles)
    : titlePicture_(std::move(titlePicture)),
      contentPicture_(std::move(contentPicture)),
      buttonCount_(std::max(1, static_cast<int>(buttonTitles.size()))) {}

Node* PictureNotice::addPanel(float height, float contentRise) {
    add(ui::dimmer(120));
    auto* panel = add(ui::dialogPanel({550, height}));
    ui::addCloseButton(panel, {this, &PictureNotice::buttonClick}, 0);
    if (hasPicture(titlePicture_)) ui::addTitle(panel, titlePicture_, 10);
    if (hasPicture(contentPicture_)) {
        panel->add(Sprite::create(contentPicture_), {.at = panel->centre() + Vec2{0, contentRise}});
    }

    // Each button stands in the middle of an equal share of the width. With two buttons on the
    // panel of 550 a share is 275, which puts them at 137.5 and 412.5.
    const float share = panel->width() / static_cast<float>(buttonCount_);
    for (int i = 0; i < buttonCount_; ++i) {
        panel->add(ui::wideConfirmButton({this, &PictureNotice::buttonClick}),
                   {.at = {share * (static_cast<float>(i) + 0.5F), 107}, .anchor = Anchor::top, .tag = i});
    }
    return panel;
}

bool VipNoRechargeTipLayer::init() {
    addPanel(330, 30);
    return true;
}

bool VipRechargeTipLayer::init() {
    Node* panel = addPanel(380, 50);
    // The box starts from the stored answer, because a notice made directly through `create` can
    // appear after the player has declined.
    ui::addCheckBox(panel, {215, 145}, text("vip_join_ask_again"), askCallBack)->setChecked(isDeclined());
    return true;
}

void VipRechargeTipLayer::showUnlessDeclined() {
    Scene* scene = Stage::get().runningScene();
    if (scene && !isDeclined()) scene->add(create("vip_biaoti.png", "vip_jiaquntishi.png"), {.z = ui::z::dialog});
}

bool VipRechargeTipLayer::isDeclined() {
    return Store::get().getBool(declinedKey());
}

void VipRechargeTipLayer::askCallBack(bool declined) {
    Store::get().save(declinedKey(), declined);
}
