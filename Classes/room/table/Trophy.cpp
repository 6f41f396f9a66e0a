/*
 * Shows a big catch on the winner's cannon as a swinging plate with the amount of gold on it.
 * `showOn` replaces any trophy still there, then places the new one by the height of the plate
 * that `init` made. The trophy takes itself away when the plate stops swinging.
 */
#include "room/table/Trophy.h"

#include "room/models/FishKinds.h"

namespace {

constexpr int trophyTag = 999;

Action swing(float seconds, float degrees) {
    return act::sequence(act::rotateTo(seconds, degrees), act::rotateTo(seconds, -degrees));
}

}  // namespace

Label* amountLabel(std::int64_t amount) {
    auto* label = ui::bitmapLabel("fonts/efc_among_number.fnt", std::to_string(amount));
    label->setScale(0.8F);
    return label;
}

void Trophy::showOn(ConnonLayer& cannon, std::int64_t gold, int fishPicture) {
    cannon.removeChildByTag(trophyTag);
    auto* trophy = cannon.add(make<Trophy>(gold, fishPicture), {.tag = trophyTag});

    const Vec2 pivot = cannon.getConnonPosition();
    // With a pivot 40 high and a plate 200 high, the reach is 140: the trophy sits at -140 under a
    // top cannon and at 160 over a bottom one.
    const float reach = pivot.y + trophy->plate_->height() / 2;
    trophy->setPosition({pivot.x, cannon.isAtTop() ? -reach : reach + 20});
    logLine(cannon.isAtTop() ? "-------------------------------1 / 2" : "-------------------------------0 / 1 ");
}

bool Trophy::init() {
    plate_ = add(Sprite::create("efc_among_turntable3.png"));
    // Thirty swings of 0.2 seconds keep it up for 6 seconds; the call then removes the whole
    // trophy, not just the plate.
    plate_->run(act::sequence(act::repeat(30, swing(0.1F, 20)), act::call([this] { removeFromParent(); })));
    add(amountLabel(gold_))->run(act::forever(swing(1, 50)));
    add(Sprite::create("efc_bg_junior.png"), {.anchor = Anchor::bottom});
    addFront();
    return true;
}

/// The biggest fish get a crown, and the next biggest a ribbon with their name.
void Trophy::addFront() {
    // The number is the `reslId` that `createGettingGold` passes on. Any other fish gets the plate
    // and amount without a front.
    switch (fishPicture_) {
        case fishModel::goldenShark:
        case fishModel::goldenCrab:
        case fishModel::goldenKoi:
        case fishModel::goldenDragon: add(Sprite::create("efc_bg_highest.png")); break;
        case fishModel::swordfish:
        case fishModel::hammerhead:
        case fishModel::whaleShark:
        case fishModel::orca:
            add(Sprite::create(formatted("efc_front_fish_%d.png", fishPicture_)), {.at = {0, -plate_->height() / 2}});
            break;
        default: break;
    }
}
