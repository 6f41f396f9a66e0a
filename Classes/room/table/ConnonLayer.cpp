/*
 * Shows one seat of the table: an information panel, a cannon, and a glow for when nobody sits
 * there. The nodes are built once in init; a change of corner, status or skin then runs layOut,
 * which places them and picks their pictures again. The cannon's level is kept as an index into
 * the list of valid ones, so stepping walks that list. A step goes to the server at once, while
 * the cost on the plate waits for setConnonLevel.
 */
#include "room/table/ConnonLayer.h"

#include "Utils/AudioManager.h"
#include "Utils/SocketUtil/FishSocketUtil.h"
#include "room/models/FishGameData.h"
#include "ui/Ui.h"

namespace {

constexpr int firstSpecialSkin = 10, lastSpecialSkin = 12;
constexpr float levelButtonWidth = 51;
constexpr float panelTextLeft = 90;
constexpr float panelTextWidth = 103;
/// Over the avatar's own pictures.
constexpr int vipBadgeZ = 100;

}  // namespace

bool ConnonLayer::init() {
    setContentSize(size);
    addPanel();
    addCannon();
    seatGlow_ = add(Sprite::create("connon_set/0000/bg_artillery_10.png"), {.at = centre()});
    seatGlow_->run(act::forever(act::sequence(act::fadeIn(1), act::fadeOut(2))));
    // Has to come last, as it uses the panel, the base, the buttons and the glow made above.
    layOut();
    return true;
}

void ConnonLayer::addPanel() {
    infoPanel_ = add(Sprite::create(), {.anchor = Anchor::bottomLeft});
    goldLabel_ = infoPanel_->add(ui::bitmapLabel("fonts/shuzi.fnt", "0"), {.anchor = Anchor::left});
    goldLabel_->shrinkToFit(panelTextWidth);
    nicknameLabel_ = infoPanel_->add(ui::label("", 16), {.anchor = Anchor::left});
    ui::fitToFrame(nicknameLabel_, {panelTextWidth, 0});
    levelIcon_ = infoPanel_->add(Sprite::create("dengji_lv.png"), {.anchor = Anchor::left});
    levelLabel_ = infoPanel_->add(ui::bitmapLabel("fonts/dengji.fnt", "0"), {.anchor = Anchor::left});

    avatarButton_ = infoPanel_->add(ZuGameButton::create("touxiang_01.png", {60, 60}));
    avatarButton_->setZoomOnTouch(false);
    vipIcon_ =
        avatarButton_->add(Sprite::create("icon_vip.png"),
                           {.at = {31, -2}, .anchor = Anchor::bottom, .z = vipBadgeZ, .scale = 0.8F, .visible = false});
    vipLabel_ = vipIcon_->add(ui::bitmapLabel("fonts/lab_shu.fnt", ""), {.at = {43, 9}});
}

void ConnonLayer::addCannon() {
    base_ = add(Sprite::create(), {.anchor = Anchor::bottomLeft});
    // A finger that just misses a level button must not fire.
    base_->setTouchMode(TouchMode::swallow);
    minusButton_ = addLevelButton({this, &ConnonLayer::connonSubReact});
    plusButton_ = addLevelButton({this, &ConnonLayer::connonPlusReact});

    barrel_ = base_->add(Sprite::create("connon_set/0000/connon_01_01.png"), {.anchor = Anchor::bottom});
    // As a child of the barrel the flame turns and swells with it. It stays transparent until
    // setConnonAnimation fires it.
    flame_ = barrel_->add(Sprite::create("image/efc_connon_flame_red.png"), {.anchor = Anchor::bottom, .opacity = 0});
    middleButton_ = base_->add(Sprite::create());
    cannonLevelLabel_ = middleButton_->add(ui::bitmapLabel("fonts/jinbi_shuzi.fnt", "1"));
    cannonLevelLabel_->shrinkToFit(58);
}

ZuGameButton* ConnonLayer::addLevelButton(ControlHandler onClick) {
    auto* button = base_->add(ui::button("connon_set/0000/s-zcr-anniu3-01.png", std::move(onClick)));
    button->setZoomOnTouch(false);
    return button;
}

void ConnonLayer::setConnonPosition(ConnonPosition corner) {
    corner_ = corner;
    layOut();
}

// Compares before laying out, so a repeated status costs nothing.
void ConnonLayer::setConnonStatus(ConnonStatus status) {
    // Every shot brings a seat update, which must not dress the seat anew.
    if (std::exchange(status_, status) != status) layOut();
}

void ConnonLayer::setSkin(int skin) {
    // Skin 11 is kept, while 9 or 13 becomes the plain one. The number picks both the picture
    // folder and the row of cannons.
    skin_ = skin >= firstSpecialSkin && skin <= lastSpecialSkin ? skin : plainSkin;
    layOut();
}

std::string ConnonLayer::skinPicture(std::string_view name) const {
    // Skin 11 and the name "x-jr-dizuo" give "connon_set/0011/x-jr-dizuo.png".
    return formatted("connon_set/%04d/%s.png", skin_, name);
}

void ConnonLayer::layOut() {
    // The panel is on the outer side.
    const bool onLeft = corner_ == ConnonPosition::topLeft || corner_ == ConnonPosition::bottomLeft;
    const bool taken = status_ != ConnonStatus::empty;
    infoPanel_->place({.at = {onLeft ? 0 : 235, 0}, .visible = taken});
    base_->place({.at = {onLeft ? 240 : 40, 0}, .visible = taken});
    seatGlow_->setVisible(!taken);

    layOutPanel();
    layOutCannon();
    // The barrel is dressed separately, because its picture depends on the level too and must also
    // change when only that does.
    setConnonImg();
}

void ConnonLayer::layOutPanel() {
    const bool top = isAtTop();
    infoPanel_->setPicture(skinPicture(top ? "s-zcr-xinxilan" : "x-jr-xinxilan"));
    avatarButton_->setPosition({55, infoPanel_->height() / 2 + (top ? 5.F : -5.F)});
    levelIcon_->setPosition({panelTextLeft, top ? 69 : 53});
    levelLabel_->setPosition({120, levelIcon_->y()});
    nicknameLabel_->setPosition({panelTextLeft, top ? 52 : 36});
    goldLabel_->setPosition({panelTextLeft, top ? 33 : 17});
}

/// In the pictures' names "s" and "x" are the top and the bottom of the screen, "zcr" is one's own seat and "jr"
/// another's, "dizuo" the base, "zhonganniu" the middle plate and "anniu" a button.
void ConnonLayer::layOutCannon() {
    const bool top = isAtTop();
    const bool own = status_ == ConnonStatus::own;
    const std::string edge = top ? "s" : "x";
    const std::string seat = edge + (own ? "-zcr" : "-jr");
    // The buttons and the plate stand against the screen's edge.
    const float side = top ? 1 : 0;

    // The picture goes on first, since the barrel, the plate and the buttons are placed by the
    // base's size.
    base_->setPicture(skinPicture(seat + "-dizuo"));
    const auto [width, height] = base_->contentSize();
    barrel_->setPosition({width / 2, 44});
    middleButton_->setPicture(skinPicture(seat + "-zhonganniu"));
    // At the top both the point and the anchor are on the upper edge, so the plate hangs from it;
    // at the bottom both are 0 and it stands on the lower edge.
    middleButton_->place({.at = {width / 2, height * side}, .anchor = {0.5, side}});
    cannonLevelLabel_->setPosition(middleButton_->contentSize().at({0.5, top ? 0.68 : 0.32}));

    const auto dress = [&](Button* button, int number) {
        button->setBackground(skinPicture(formatted("%s-zcr-anniu%d-01", edge, number)));
        button->setBackground(skinPicture(formatted("%s-zcr-anniu%d-02", edge, number)), ButtonState::highlighted);
        // Other players' seats get the pictures as well but keep the buttons hidden, so their
        // levels cannot be stepped from here.
        button->setVisible(own);
    };
    dress(minusButton_, top ? 3 : 1);
    dress(plusButton_, top ? 4 : 2);
    // The minus button ends 51 from the left edge and the plus button starts 51 from the right
    // one: on a base 200 wide, at 51 and 149.
    minusButton_->place({.at = {levelButtonWidth, height * side}, .anchor = {1, side}});
    plusButton_->place({.at = {width - levelButtonWidth, height * side}, .anchor = {0, side}});
}

void ConnonLayer::setConnonImg() {
    const auto* tables = FishGameData::getInstance();
    const std::string name = tables ? tables->cannons[skin_][getConnonId()].reslId : "";
    if (!name.empty()) {
        barrel_->setPicture(skinPicture(name + (status_ == ConnonStatus::own ? "_01" : "_02")));
    } else if (!validBatteries_.empty()) {
        // The barrel keeps its last picture. An empty list of levels is passed over silently, as
        // there is no level to look up yet.
        logLine("skin %d has no cannon of level %d", skin_, getConnonId());
    }
    // Follows the picture, because barrels may differ in height and the flame belongs at the
    // muzzle end.
    flame_->setPosition(barrel_->contentSize().at(Anchor::top));
}

void ConnonLayer::setVipLevel(int level) {
    vipIcon_->setVisible(level >= 1);
    if (level >= 1) vipLabel_->setText(std::to_string(level));
}

void ConnonLayer::setIconId(int avatar) {
    avatarButton_->setBackground(ui::avatarPicture(avatar));
}

int ConnonLayer::getConnonId() const {
    // Gives 0 while the list is empty or the index lies beyond its end.
    return levelIndex_ < std::ssize(validBatteries_) ? validBatteries_[levelIndex_] : 0;
}

void ConnonLayer::setConnonLevel(int level, int multiplier) {
    const auto found = std::ranges::find(validBatteries_, level);
    // A level that is not in the list leaves the index alone, and the cost below is then that of
    // the level still selected.
    if (found != validBatteries_.end()) levelIndex_ = found - validBatteries_.begin();
    // Multiplied in 64 bits: a level of 10000 at 1000000 makes 10000000000, more than an int
    // holds.
    cannonLevelLabel_->setText(std::to_string(std::int64_t{getConnonId()} * multiplier));
    setConnonImg();
}

/// The cost on the plate changes only when the server has agreed.
void ConnonLayer::stepLevel(int step) {
    const auto count = std::ssize(validBatteries_);
    if (count == 0) return;

    // Wraps both ways. Adding the count keeps a step down from going negative: with 5 levels,
    // index 0 steps down to (0 + 5 - 1) % 5 = 4, and 4 steps up to 10 % 5 = 0.
    levelIndex_ = (levelIndex_ + count + step) % count;
    FishSocketUtil::getInstance()->shootMode(getConnonId());
    setConnonImg();
    AudioManager::getInstance()->playSound("audio/Effect/SwitchSilo.mp3");
}

void ConnonLayer::setConnonDirectionByShootPoint(Vec2 point) {
    const Vec2 aim = point - muzzle();
    const float heading = toDegrees(std::atan2(aim.y, aim.x));
    // The barrel's picture faces up and rotation runs clockwise, so a heading of 90 gives 360,
    // which wraps to 0, and a heading of 0 gives 90. A touch right on the muzzle has no direction
    // and leaves the barrel as it is.
    if (aim != Vec2{} && std::isfinite(heading)) barrel_->setRotation(std::fmod(450 - heading, 360.F));
}

void ConnonLayer::setConnonAnimation(float duration) {
    barrel_->run(act::sequence(act::scaleTo(duration / 2, 1.1F), act::scaleTo(duration / 2, 1)));
    flame_->setOpacity(255);
    // Ends together with the barrel's swell: for half a second, a delay of 0.1 and a fade of 0.4.
    flame_->run(act::sequence(act::delay(duration * 0.2F), act::fadeOut(duration * 0.8F)));
}
