#include "Utils/share/ShareFriend.h"

#include <algorithm>

#include "Utils/share/ZuFileUtils.h"
#include "engine/scene/ClipBox.h"

namespace {

/// The frame around the snapshot ("fenxiang_di_01.png"), and its distance from the panel's top.
constexpr float snapshotHeight = 392, snapshotTop = 28;

}  // namespace

bool ShareFriend::init() {
    add(ui::dimmer(150));
    // The snapshot at the top, and under it a strip for the share buttons.
    auto* panel = add(ui::dialogPanel({691, 530}, "fenxiang_di.png"));
    addSnapshot(panel);
    ui::addCloseButton(panel, {this, &ShareFriend::Close_CallBack}, 0);

    const auto share = [this](sharing::Platform platform) { Share_CallBack(platform); };
    const float strip = panel->height() - snapshotTop - snapshotHeight;
    panel->add(sharing::button(sharing::Platform::sinaWeibo, share), {.at = {panel->width() / 2 - 60, strip / 2}});
    panel->add(sharing::button(sharing::Platform::weChatMoments, share), {.at = {panel->width() / 2 + 60, strip / 2}});
    return true;
}

void ShareFriend::addSnapshot(Node* panel) const {
    const RenderTexture snapshot = ZuFileUtils::captureScene();
    logLine("1111fullpath--%s", ZuFileUtils::saveToCamera(snapshot, fileName_));
    logLine("----------- %s : ", fileName_);

    // It fills the frame in its own proportions, whatever those of the window are.
    const Vec2 middle{panel->width() / 2, panel->height() - snapshotTop - snapshotHeight / 2};
    auto* opening = panel->add(ClipBox::create({610, 380}), {.at = middle, .anchor = Anchor::centre});
    auto* picture = opening->add(Sprite::create(snapshot.makePicture()), {.at = opening->centre()});
    picture->setScale(std::max(opening->width() / picture->width(), opening->height() / picture->height()));
    panel->add(Sprite::create("fenxiang_di_01.png"), {.at = middle});
}

void ShareFriend::Share_CallBack(sharing::Platform platform) {
    sharing::sharePicture(platform, fileName_, [pShareLayer = Weak<ShareFriend>{this}](sharing::State) {
        if (pShareLayer) pShareLayer->close();
    });
}
