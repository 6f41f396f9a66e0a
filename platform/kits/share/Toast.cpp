/*
 * Puts a message on a plate that pops up on the stage's overlay, waits and removes itself, all by
 * one sequence of actions. The tag is how show() finds an earlier toast and removes it before
 * adding the next.
 */
#include "kits/share/Toast.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "kits/share/Plate.h"

namespace kits {
namespace {

using namespace engine;

constexpr int toastTag = 1;
constexpr int toastZ = 100;
constexpr float fontSize = 26;
constexpr Size maxTextSize{720, 200};
constexpr PlateStyle night{{16, 58, 98}, {6, 26, 56}, {120, 200, 240}, 26};

}  // namespace

void Toast::show(const std::string& text, float seconds) {
    Node* overlay = Stage::get().overlay();
    overlay->removeChildByTag(toastTag);
    overlay->add(make<Toast>(text, seconds), {.at = windowSize().at({0.5, 0.2}), .z = toastZ, .tag = toastTag});
}

Toast::Toast(const std::string& text, float seconds) {
    auto* label = Label::create(text, {.size = fontSize, .align = Align::centre});
    // Only a long text gets a fixed width to wrap at, so the plate stays close around a short one.
    if (label->width() > maxTextSize.width) {
        label->setStyle({.size = fontSize, .width = maxTextSize.width, .align = Align::centre});
    }
    // Text that is still too tall is shrunk, and none is enlarged: a height of 400 gives 0.5, so
    // the plate is 200 + 28 high.
    const float fit = std::min(1.F, maxTextSize.height / label->height());
    add(plate({label->width() * fit + 72, label->height() * fit + 28}, night));
    add(label, {.scale = fit});

    setScale(0.6F);
    run(act::sequence(act::scaleTo(0.12, 1), act::delay(seconds), act::scaleTo(0.12, 0), act::remove()));
}

}  // namespace kits
