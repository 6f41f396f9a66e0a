/*
 * Builds the row's parts once, with the player on the left and the place on the right, and then
 * fills them for each entry. The parts are placed by the background's size, so the background has
 * to be made first. Since rows are reused, filling sets colours, pictures, texts and visibility in
 * both directions, so that nothing of the previous entry stays.
 */
#include "ui/widgets/RankRow.h"

#include "ui/Ui.h"

namespace {

/// Null for a place that is shown as its number.
const char* medalOf(int place) {
    switch (place) {
        case 1: return "icon_ranking_gold.png";
        case 2: return "icon_ranking_silver.png";
        case 3: return "icon_ranking_copper.png";
        case -1: return "icon_qianlizhiwai.png";
        default: return nullptr;
    }
}

}  // namespace

RankRow::RankRow(float width, std::string_view valueIcon) {
    background_ = add(ui::panel("youjian_kuang.png", {width, 85}), {.anchor = Anchor::bottomLeft});
    addPlayer(valueIcon);
    addPlace();
}

void RankRow::addPlayer(std::string_view valueIcon) {
    auto* frame =
        add(Sprite::create("touxiang_kuang.png"), {.at = {20, background_->height() / 2}, .anchor = Anchor::left});
    avatar_ = frame->add(Sprite::create(), {.at = frame->centre(), .scale = 0.8F});

    const float left = frame->x() + frame->width() + 10;
    nickname_ = add(ui::label("", 20), {.at = {left, 61}, .anchor = Anchor::left});
    ui::fitToFrame(nickname_, {background_->width() - 240, 0});

    // The icon is scaled to a width of 28 and centred 14 past left, so it ends at left + 28, and
    // the backing starts 4 further on.
    add(Sprite::create(valueIcon), {.at = {left + 14, 26}, .scale = 28 / pictureSize(valueIcon).width});
    auto* backing = add(ui::panel("touming_di.png", {background_->width() - 275, 25}),
                        {.at = {left + 32, 26}, .anchor = Anchor::left});
    value_ = backing->add(ui::label("", 18), {.at = {10, backing->height() / 2}, .anchor = Anchor::left});
    value_->shrinkToFit(backing->width() - 20);
}

void RankRow::addPlace() {
    const Vec2 at{background_->width() - 65, background_->height() / 2};
    add(ui::turningGlow(), {.at = at, .scale = 0.6F});
    // The medal and the number share one spot, and fill() shows one or the other.
    medal_ = add(Sprite::create(), {.at = at});
    placeNumber_ = add(ui::bitmapLabel("fonts/lab_shuzi.fnt", ""), {.at = at});
    placeNumber_->shrinkToFit(110);
}

RankRow* RankRow::fill(int index, const Entry& entry) {
    background_->setColour(index == 0 ? Colour{127, 127, 127} : Colour::white);
    nickname_->setColour(index == 0 ? Colour{251, 70, 78} : Colour::white);
    avatar_->setPicture(ui::avatarPicture(entry.avatar));
    nickname_->setText(entry.nickname);
    value_->setText(entry.value);

    // Place 2 shows the silver medal and no number, place 4 hides the medal and shows "4", and -1
    // shows a picture of its own instead of a number.
    const char* medal = medalOf(entry.place);
    medal_->setPicture(medal ? medal : "icon_ranking.png");
    medal_->setVisible(medal != nullptr);
    placeNumber_->setText(medal ? "" : std::to_string(entry.place));
    return this;
}
