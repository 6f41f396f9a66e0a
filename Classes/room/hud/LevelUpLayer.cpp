/*
 * Puts a turning glow and a badge with the level and the reward on the layer, then scales the
 * layer itself, so that all of it pops up and shrinks as one.
 */
#include "room/hud/LevelUpLayer.h"

#include "Utils/AudioManager.h"
#include "ui/Ui.h"

bool LevelUpLayer::init() {
    const Vec2 middle = windowSize().at({0.5, 0.55});
    add(Sprite::create("efc_yellow.png"), {.at = middle})->run(act::forever(act::rotateBy(2, 360)));
    auto* badge = add(Sprite::create("bg_shengjikuang.png"), {.at = middle});
    badge->add(ui::bitmapLabel("fonts/lab_ziti_katong.fnt", std::to_string(level_)), {.at = {293, 185}});
    badge
        ->add(ui::bitmapLabel("fonts/lab_ziti_gold.fnt", std::to_string(rewardGold_)),
              {.at = {186, 108}, .anchor = Anchor::left})
        ->shrinkToFit(160);

    setScale(0.1F);
    // Overshoots, dips and settles at full size; with the wait and the shrinking it lasts about
    // five seconds.
    run(act::sequence(act::scaleTo(0.09F, 1.2F), act::scaleTo(0.11F, 0.7F), act::scaleTo(0.13F, 1), act::delay(4.5),
                      act::scaleTo(0.2F, 0.1F), act::remove()));
    AudioManager::getInstance()->playSound("audio/Effect/Gift.mp3");
    return true;
}
