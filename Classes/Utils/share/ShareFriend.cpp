#include "Utils/share/ShareFriend.h"

#include <algorithm>

#include "Utils/share/ZuFileUtils.h"
#include "engine/scene/ClipBox.h"

bool ShareFriend::init() {
    add(ui::dimmer(150));
    auto* panel = add(ui::dialogPanel({691, 443}, "fenxiang_di.png"));
    addSnapshot(panel);
    ui::addCloseButton(panel, {this, &ShareFriend::Close_CallBack}, 0);

    const auto share = [this](sharing::Platform platform) { Share_CallBack(platform); };
    panel->add(sharing::button(sharing::Platform::sinaWeibo, share), {.at = {510, 0}});
    panel->add(sharing::button(sharing::Platform::weChatMoments, share), {.at = {585, 0}});
    return true;
}

void ShareFriend::addSnapshot(Node* panel) const {
    const RenderTexture snapshot = ZuFileUtils::captureScene();
    logLine("1111fullpath--%s", ZuFileUtils::saveToCamera(snapshot, fileName_));
    logLine("----------- %s : ", fileName_);

    // It fills the frame in its own proportions, whatever those of the window are.
    const Vec2 middle = panel->centre() + Vec2{0, 5};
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
