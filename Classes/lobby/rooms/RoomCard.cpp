/*
 * Draws one room on a card that can be filled again and again. init creates the empty parts once,
 * and fill then sets each of them from a room: background, picture with a moving figure, name,
 * status, hot badge and limit. The style given at creation decides how the picture is numbered,
 * whether the badge can appear and how a limit is written.
 */
#include "lobby/rooms/RoomCard.h"

#include "Utils/Numbers.h"
#include "common/CommonGlobal.h"
#include "room/models/FishKinds.h"

namespace {

constexpr std::string_view ordinaryCard = "bg_08.png", vipCard = "VIP_08.png";
constexpr float textWidth = 186;

// Values of a room's `status`.
constexpr int quiet = 1, hot = 2;

/// Null when its frames are missing.
Sprite* duelEmblem() {
    const auto [count, seconds] = CommonGlobal::getInstance()->animateFrames[AnimateFrameConfig::vsKey];
    // Without this test a count of zero would leave no first frame to start from and would divide
    // by zero below.
    if (count == 0 || !Pictures::get().hasFrame("vs1.png")) return nullptr;
    std::vector<Retained<Picture>> frames;
    for (int frame = 1; frame <= count; ++frame)
        frames.emplace_back(Pictures::get().frame(formatted("vs%d.png", frame)));
    auto* emblem = Sprite::create(frames.front());
    // The configured seconds are for the whole round, so 10 frames in 2 seconds get 0.2 each.
    emblem->run(act::forever(act::animate(frames, seconds / static_cast<float>(count))));
    return emblem;
}

/// Null for a number that no fish has.
Sprite* swimmingFish(const std::string& pic) {
    constexpr float longestSide = 140, largestScale = 0.7F;
    // The number in the room's data lacks its leading "10": for "7" the frame is fish_107_01.png
    // and the model below is 107.
    const std::string firstFrame = formatted("fish_10%s_01.png", pic);
    if (!Pictures::get().hasFrame(firstFrame)) return nullptr;

    const int model = leadingInt("10" + pic);
    auto* fish = Sprite::createFromFrame(firstFrame);
    // Shrinks the longer side to 140, but never draws above 0.7. A fish of 400 by 150 gets 0.35;
    // one of 100 by 60 would get 1.4 and is held at 0.7.
    const float scale = std::min(largestScale, longestSide / std::max(fish->width(), fish->height()));
    fish->place({.scale = scale, .rotation = model == fishModel::goldenCrab ? 180.F : 90.F});
    fish->run(act::forever(CommonGlobal::getInstance()->animateFrames.fishAnimation(model)));
    return fish;
}

}  // namespace

RoomCard::RoomCard(Style style) : ScrollViewButton(ordinaryCard, {}), style_(style) {}

bool RoomCard::init() {
    const float middle = width() / 2;
    picture_ = add(Sprite::create(), {.at = {middle, height() - 18}, .anchor = Anchor::top});
    name_ = add(ui::bitmapLabel("fonts/lab_fangjian.fnt", "", {255, 222, 110}), {.at = {middle, 125}});
    status_ = add(ui::bitmapLabel("fonts/zhuangtai.fnt", ""), {.at = {middle, 83}});
    hotBadge_ = add(Sprite::create("huobao.png"), {.at = {width() - 12, height() - 12}, .anchor = Anchor::topRight});
    limit_ = add(ui::bitmapLabel("fonts/xianzhi.fnt", "", ui::yellow), {.at = {middle, 48}});
    ui::fitToFrame(name_, {textWidth, 0});
    for (Label* label : {status_, limit_}) label->shrinkToFit(textWidth);
    return true;
}

// The shelf reuses cards for other rooms as it scrolls, so every part that depends on the room has
// to be set here, even when its text is empty or its badge hidden.
void RoomCard::fill(const Game& room) {
    const bool isVip = room.type == Game::vipRoom;
    setBackground(isVip ? vipCard : ordinaryCard);
    picture_->setPicture(formatted("room_%02d.png", pictureNumber(room)));
    // Otherwise the fish or emblem of the room shown before would stay on the picture.
    picture_->removeAllChildren();
    picture_->add(isVip ? duelEmblem() : swimmingFish(room.pic), {.at = picture_->centre()});

    name_->setText(room.name);
    status_->setText(text(room.status == quiet ? "fangjian_lianghao" : "fangjian_rongji"));
    hotBadge_->setVisible(style_ == Style::lobby && room.status == hot);
    limit_->setText(limitText(room));
}

// In the lobby, ordinary rooms past the fifth share its picture: room 8 uses room_05.png there,
// but room_08.png among the ticket rooms.
int RoomCard::pictureNumber(const Game& room) const {
    constexpr int lastOrdinaryPicture = 5;
    const bool hasItsOwn = room.type == Game::vipRoom || style_ == Style::tickets;
    return hasItsOwn ? room.id : std::min(room.id, lastOrdinaryPicture);
}

// The sign of a limit tells its kind: a positive one is gold to be exceeded, a negative one a
// ceiling shown without its minus, so -3000 reads as 3000. In the lobby 50000 is written as 5 and
// the word for ten thousand. A VIP room shows its level instead, or nothing when it asks for none.
std::string RoomCard::limitText(const Game& room) const {
    constexpr std::int64_t wan = 10'000;
    if (room.type == Game::vipRoom) {
        return room.viplevel > 0 ? formatted("%sVIP%d", text("fangjian_xianzhi"), room.viplevel) : "";
    }
    // Widened first, so that negating the lowest int cannot overflow.
    const std::int64_t limit = room.limit;
    if (limit < 1) return formatted("%s%lld", text("fangjian_xianzhixiaoyu"), -limit);
    if (limit < wan || style_ == Style::tickets) return formatted("%s%lld", text("fangjian_xianzhidayu"), limit);
    return formatted("%s%lld%s", text("fangjian_xianzhidayu"), limit / wan, text("wan"));
}
