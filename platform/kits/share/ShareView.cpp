/*
 * Builds the sheet that shows a post with its picture, title and text, and waits for an answer.
 * The constructor lays everything out on plates and keeps the two buttons, against which
 * onTouchEnded() tests each touch. A tapped button and the back key both end in finish(), which
 * takes the view down and passes the result to the handler.
 */
#include "kits/share/ShareView.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/io/Files.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "kits/share/Plate.h"

namespace kits {
namespace {

using namespace engine;

constexpr PlateStyle sea{{32, 132, 196}, {12, 62, 124}, {255, 214, 110}, 24};
constexpr PlateStyle paper{{255, 255, 255}, {222, 238, 250}, {160, 214, 244}, 14};
constexpr PlateStyle green{{126, 220, 84}, {38, 146, 56}, {214, 255, 190}, 26};
constexpr PlateStyle blue{{96, 186, 240}, {30, 108, 190}, {196, 232, 255}, 26};
constexpr Colour ink{16, 48, 88};

std::string nameOf(SharePlatform platform) {
    switch (platform) {
        case SharePlatform::sinaWeibo: return "新浪微博";
        case SharePlatform::qZone: return "QQ空间";
        case SharePlatform::weChatFriends: return "微信好友";
        case SharePlatform::weChatMoments: return "微信朋友圈";
        case SharePlatform::weChatFavourites: return "微信收藏";
    }
    // Reached by a value that is none of the enumerators, which a cast can produce; the heading
    // still reads as a whole phrase.
    return "好友";
}

Label* caption(std::string text, float size) {
    return Label::create(std::move(text), {.size = size, .outline = 2, .outlineColour = ink});
}

Node* button(std::string text, const PlateStyle& style) {
    Node* node = plate({180, 56}, style);
    node->add(caption(std::move(text), 26), {.at = node->centre()});
    return node;
}

/// Null when there is no such picture. It is read afresh, because every screenshot goes by the same few names.
Sprite* thumbnail(const std::string& path, Size room) {
    const Files& files = Files::get();
    // The path is tried as it stands first, and only if nothing is there is it taken for a
    // device's path.
    const auto bytes = files.read(files.exists(path) ? path : files.devicePath(path));
    Picture* picture = bytes ? Pictures::get().decode(*bytes) : nullptr;
    if (!picture) return nullptr;

    auto* sprite = Sprite::create(picture);
    // The smaller ratio keeps the proportions and fits both ways: 1280 by 720 in a room of 340 by
    // 200 gives 0.266 and 0.278, so 0.266 is used and the picture is 340 by 191. A small picture
    // is enlarged by the same rule.
    sprite->setScale(std::min(room.width / sprite->width(), room.height / sprite->height()));
    return sprite;
}

// Takes the content by a reference that is not const because operator[] adds an empty entry for a
// missing key, so a post without a title or text still gets its card.
Node* post(ShareValues& content) {
    Node* card = plate({660, 232}, paper);
    const bool illustrated = card->add(thumbnail(content["image"], {340, 200}), {.at = {186, 116}}) != nullptr;
    // A picture's room is 340 wide around x 186, so it ends at 356 and the text starts at 374 with
    // 266 left for it. Without a picture the text starts at 24 and has 616.
    const float left = illustrated ? 374 : 24;
    const float width = card->width() - left - 20;

    auto* title = card->add(Label::create(content["title"], {.size = 25, .colour = ink}),
                            {.at = {left, 210}, .anchor = Anchor::topLeft});
    title->shrinkToFit(width);
    card->add(Label::create(content["content"], {.size = 21, .width = width, .colour = {64, 96, 132}}),
              {.at = {left, 164}, .anchor = Anchor::topLeft});
    return card;
}

}  // namespace

ShareView::ShareView(SharePlatform platform, ShareValues content, ShareHandler onResult)
    : ColourLayer(Colour::black.withAlpha(170), std::nullopt), platform_(platform), onResult_(std::move(onResult)) {
    setTouchMode(TouchMode::swallow);

    // Starts a little small; the action at the end of the constructor grows it to full size. The
    // places below are measured within the 720 by 450 plate.
    Node* sheet = add(plate({720, 450}, sea), {.at = centre(), .scale = 0.85});
    sheet->add(caption("分享到" + nameOf(platform), 32), {.at = {360, 408}});
    sheet->add(post(content), {.at = {360, 254}});
    sheet->add(Label::create("桌面版只把图片保存在本机，不会上传", {.size = 18, .colour = {176, 216, 244}}),
               {.at = {360, 114}});
    cancel_ = sheet->add(button("取消", blue), {.at = {240, 56}});
    confirm_ = sheet->add(button("分享", green), {.at = {480, 56}});
    sheet->run(act::scaleTo(0.12, 1));
}

void ShareView::onTouchEnded(const Touch& touch) {
    // The touch must both begin and end on the button, so a finger that slides off it, or onto it
    // from elsewhere, answers nothing.
    const auto tapped = [&](const Node* node) {
        return node->containsWorldPoint(touch.start) && node->containsWorldPoint(touch.location);
    };
    if (tapped(confirm_)) finish(ShareState::success);
    if (tapped(cancel_)) finish(ShareState::cancelled);
}

// The handler may be empty, and then the answer goes nowhere.
void ShareView::finish(ShareState state) {
    removeFromParent();
    if (onResult_) onResult_(state, platform_);
}

}  // namespace kits
