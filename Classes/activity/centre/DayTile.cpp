/*
 * Draws a calendar day once in the constructor and afterwards changes only its look: `show` sets
 * the opacity, glow, stamp and whether it can be pressed, all from one state. The owner has to
 * call `show` after construction, since the constructor leaves the stamp visible.
 */
#include "activity/centre/DayTile.h"

#include <array>

#include "http/records/Configuration.h"

namespace {

constexpr std::array<std::string_view, DayTile::days> nameKeys{"diyitian", "diertian",  "disantian", "disitian",
                                                               "diwutian", "diliutian", "diqitian"};
constexpr int paleOpacity = 175, fullOpacity = 255;

}  // namespace

DayTile::DayTile(int day, const Reward* prize) : ZuGameButton(picture, size), day_(day), face_{background()} {
    glow_ = add(ui::turningGlow(), {.at = centre(), .scale = 0.8});
    if (prize) addPrize(*prize);
    // `at` throws for a day outside 0 to 6.
    face_.push_back(add(ui::bitmapLabel("fonts/lab_zi.fnt", text(nameKeys.at(day))), {.at = {70, 112}}));
    stamp_ = add(Sprite::create("lad_daziyilingqu.png"), {.at = centre()});
}

void DayTile::addPrize(const Reward& prize) {
    // Only one prize is shown, and gold goes first: 500 coins with 2 tickets show as 500, and 0
    // coins with 2 tickets as 2.
    const bool isGold = prize.coin >= 1;
    face_.push_back(add(Sprite::create(isGold ? "ico_gold_yubi.png" : "jiangjuan_02.png"), {.at = centre()}));
    auto* amount = ui::bitmapLabel("fonts/ziti.fnt", std::to_string(isGold ? prize.coin : prize.ticket));
    amount->shrinkToFit(size.width - 20);
    face_.push_back(add(amount, {.at = {70, 30}}));
}

void DayTile::show(State state) {
    // A number outside the enum matches neither state, so the tile stays pale, without glow or
    // stamp, and cannot be pressed.
    const bool reached = state == State::claimable || state == State::claimed;
    for (Node* part : face_) part->setOpacity(reached ? fullOpacity : paleOpacity);
    glow_->setVisible(reached);
    stamp_->setVisible(state == State::claimed);
    setEnabled(state == State::claimable);
}
